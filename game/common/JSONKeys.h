/*
 * Compile-time names and positions for reading an opponent profile: the strings pick a member of
 * the JSON record, the integers pick an element of one of its pairs.
 */
#pragma once

namespace Pindrake {

// Keys and array indexes of an opponent profile record.
struct JSONKeys {
  // JSON member names are case-sensitive, so each string has to match the profile's spelling
  // exactly; a change on one side alone leaves the value unfound.
  static constexpr const char* image = "image";
  static constexpr const char* icon = "icon";
  static constexpr const char* name = "name";
  static constexpr const char* age = "age";
  static constexpr const char* from = "from";
  static constexpr const char* averageScore = "averageScore";
  static constexpr const char* favouriteAlley = "favouriteAlley";
  static constexpr const char* ballOfChoice = "ballOfChoice";
  static constexpr const char* ballImage = "ballImage";
  static constexpr const char* ballGame = "ballGame";
  static constexpr const char* ai = "ai";
  static constexpr const char* degreesMissVariance = "degreesMissVariance";
  static constexpr const char* isEnabled = "isEnabled";
  static constexpr const char* left = "left";
  static constexpr const char* right = "right";
  static constexpr const char* move = "move";
  static constexpr const char* moveAmount = "moveAmount";
  static constexpr const char* curve = "curve";
  static constexpr const char* curveThreshold = "curveThreshold";
  static constexpr const char* curveVariance = "curveVariance";

  // Indexes into the profile's two-element arrays.
  static constexpr int firstThrow = 0;
  static constexpr int secondThrow = 1;
  // These share 0 and 1 with the throw indexes, so the compiler cannot catch a mix-up. In a pair
  // holding 2 and 5, min reads the 2 and max the 5.
  static constexpr int min = 0;
  static constexpr int max = 1;
};

}  // namespace Pindrake
