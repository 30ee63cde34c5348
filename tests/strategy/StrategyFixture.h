#pragma once
// A strategy manager on a scenario, with the global strategy state reset around each test.
#include <gtest/gtest.h>

#include "host/scenario/Scenario.h"
#include "strategy/StrategyManager.h"

class StrategyTest : public ::testing::Test {
 protected:
  StrategyTest() : s(host::openMap(32, 32)) {
    strategyState = 0;
    // A synchronisation frame that is not a multiple of 20, so the supply check stays out of the way.
    s.setFrame(51);
    s.setSupply(8, 20);
  }
  ~StrategyTest() override { strategyState = 0; }

  host::Scenario s;
  StrategyManager strategy;
};
