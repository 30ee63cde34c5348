#pragma once
// Drawing colours are indices into the game's 256-colour palette.

namespace BWAPI {

class Color {
 public:
  constexpr Color(int paletteIndex) : index_(paletteIndex) {}  // NOLINT: plain ints are colours
  constexpr int getID() const { return index_; }
  friend constexpr bool operator==(Color, Color) = default;

 private:
  int index_;
};

namespace Colors {
constexpr Color Red{111};
constexpr Color Blue{165};
constexpr Color Teal{159};
constexpr Color Purple{164};
constexpr Color Orange{179};
constexpr Color Brown{19};
constexpr Color White{255};
constexpr Color Yellow{135};
constexpr Color Green{117};
constexpr Color Cyan{128};
constexpr Color Black{0};
constexpr Color Grey{74};
}  // namespace Colors

}  // namespace BWAPI
