/*
 * Decides a finished match from the two players' units and leave flags. It checks the causes in
 * order of precedence and falls back to comparing unit value.
 */
#include "host/report/MatchOutcome.h"

namespace host {

bool hasBuildings(const HostPlayer& player) {
  for (const BWAPI::Unit* unit : player.ownUnits())
    if (unit->getType().isBuilding()) return true;
  return false;
}

const char* outcomeReasonName(OutcomeReason reason) {
  switch (reason) {
    case OutcomeReason::FrameLimit: return "frame limit";
    case OutcomeReason::Elimination: return "elimination";
    case OutcomeReason::PlayerLeft: return "player left";
    case OutcomeReason::Crash: return "crash";
    case OutcomeReason::Timeout: return "timeout";
  }
  // Reached only for a value outside the enumerators.
  return "unknown";
}

int unitValue(const HostPlayer& player) {
  int value = 0;
  for (const BWAPI::Unit* unit : player.ownUnits()) {
    const BWAPI::UnitType type = unit->getType();
    // Larvae add nothing: a player owning larvae and one unit priced 50 minerals and 0 gas scores
    // 50.
    if (type == BWAPI::UnitTypes::Zerg_Larva) continue;
    value += type.mineralPrice() + type.gasPrice();
  }
  return value;
}

MatchOutcome decideOutcome(const HostPlayer& bot, const HostPlayer& opponent, bool moduleHung) {
  if (moduleHung) return {opponent.getName(), OutcomeReason::Timeout};
  // This applies only when exactly one player left; if both left, the check falls through to
  // buildings.
  if (bot.hasLeft() != opponent.hasLeft())
    return {bot.hasLeft() ? opponent.getName() : bot.getName(), OutcomeReason::PlayerLeft};
  const bool botStands = hasBuildings(bot), opponentStands = hasBuildings(opponent);
  if (botStands != opponentStands)
    return {botStands ? bot.getName() : opponent.getName(), OutcomeReason::Elimination};
  const int botScore = unitValue(bot), opponentScore = unitValue(opponent);
  // Equal scores give an empty winner, which is a draw; 400 against 350 gives the 400 side the
  // win.
  if (botScore == opponentScore) return {"", OutcomeReason::FrameLimit};
  return {botScore > opponentScore ? bot.getName() : opponent.getName(), OutcomeReason::FrameLimit};
}

}  // namespace host
