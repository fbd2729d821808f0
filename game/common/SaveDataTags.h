/*
 * Gives match and survival code a second set of names for keys defined in PreferenceKeys, and
 * lists the opponent profile ids. The order of the ids carries meaning: alientID is taken from
 * position 5, so reordering the list changes which opponent it names, and an id must equal its
 * top-level key in the profiles asset.
 */
#pragma once
#include <array>

#include "game/common/PreferenceKeys.h"

namespace Pindrake {

// The preference keys of the match and survival code, and the opponent profile ids.
struct SaveDataTags {
  // Each constant refers to the PreferenceKeys entry instead of repeating its text, so both names
  // reach the same stored value and a changed key is followed here.
  static constexpr const char* firstTimePlaying = PreferenceKeys::firstTimePlaying;
  static constexpr const char* paused = PreferenceKeys::paused;
  static constexpr const char* neverRate = PreferenceKeys::neverRate;
  static constexpr const char* trackVolume = PreferenceKeys::trackVolume;
  static constexpr const char* sfxVolume = PreferenceKeys::sfxVolume;
  static constexpr const char* graphicsQuality = PreferenceKeys::graphicsQuality;
  static constexpr const char* numberOfPlayers = PreferenceKeys::numberOfPlayers;
  static constexpr const char* currentPlayer = PreferenceKeys::currentPlayer;
  static constexpr const char* survivialMode = PreferenceKeys::survivialMode;
  static constexpr const char* survivialModeLevel = PreferenceKeys::survivialModeLevel;
  static constexpr const char* survivalOrdering = PreferenceKeys::survivalOrdering;
  static constexpr const char* survivalChallengersDefeated = PreferenceKeys::survivalChallengersDefeated;
  static constexpr const char* survivalScore = PreferenceKeys::survivalScore;
  static constexpr const char* survivalAverageRecord = PreferenceKeys::survivalAverageRecord;
  static constexpr const char* survivalAverage = PreferenceKeys::survivalAverage;
  // This key starts with a small letter, while the one behind survivalOrdering starts with a
  // capital; going through the constants avoids such slips.
  static constexpr const char* survivalDifficulty = PreferenceKeys::survivalDifficulty;
  static constexpr const char* bestScore = PreferenceKeys::bestScore;
  // The stored key is "Game Gutters", with a space, so it cannot be derived from the member's
  // name.
  static constexpr const char* gameGutters = PreferenceKeys::gameGutters;

  // Top-level keys of the opponent profiles asset, in the survival run's base order.
  static constexpr std::array<const char*, 6> playerIDs = {
      "47986443a512acfb540e50456e0cf74a", "70895c902bb8cb7e220f053a91a9ca1d",
      "2e1d3433fc4f79ba7bc9728f85f4be73", "e39f2f08b4d837ac2830fff1fb675478",
      "1e8b1f1dc929925bb64a1747985d8c4d", "a4a22cc017812b6bac7b1b11286a3646"};
  // The opponent a survival run always meets last.
  static constexpr const char* alientID = playerIDs[5];
};

}  // namespace Pindrake
