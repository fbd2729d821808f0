#pragma once
#include "engine/Component.h"

namespace Pindrake {

class PageNotice;

// While a kept game is watched: a line at the foot of the screen saying how to
// skip to the next ball, and, when the game no longer matches its record, a
// notice in the middle naming the first ball whose pins differ; at the end of
// a game watched to its last ball, a notice that it is over.
class ReplayBanner : public engine::Component {
 public:
  static constexpr const char* kName = "ReplayBanner";
  static constexpr const char* kHintKey = "LabelReplayHint";
  static constexpr const char* kMismatchKey = "LabelReplayMismatch";
  static constexpr const char* kFirstDifferenceKey = "LabelReplayFirstDifference";
  static constexpr const char* kRecordedByKey = "LabelReplayRecordedBy";
  static constexpr const char* kLeaveKey = "LabelReplayLeave";
  static constexpr const char* kDoneKey = "LabelReplayDone";
  static constexpr const char* kDoneName = "ReplayDone";
  static constexpr const char* kHintName = "ReplayHint";
  static constexpr const char* kMismatchName = "ReplayMismatch";

  void Update() override;
  void OnDestroy() override;

 private:
  void Remove(PageNotice*& notice);
  PageNotice* _hint = nullptr;
  PageNotice* _mismatch = nullptr;
  PageNotice* _done = nullptr;
  int _layoutVersion = -1;
  bool _shownMismatch = false;
  bool _shownDone = false;
};

}  // namespace Pindrake
