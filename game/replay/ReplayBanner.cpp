/*
 * Shows the state of a watched replay over the stage: a hint while it plays, then a mismatch
 * notice or a done notice in its place. Update polls GameRecorder and adds a notice when its state
 * first holds, with _shownMismatch and _shownDone keeping it from being added again. A mismatch
 * wins over done.
 */
#include "game/replay/ReplayBanner.h"

#include "engine/Engine.h"
#include "engine/ui/Stage.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageNotice.h"
#include "game/replay/GameRecorder.h"

namespace Pindrake {

// Takes the pointer by reference and nulls it, so a second call does nothing. With no menu root or
// no parent, only the pointer is dropped.
void ReplayBanner::Remove(PageNotice*& notice) {
  if (!notice) return;
  if (auto* root = MenuMain::instance(engine()))
    if (auto* parent = notice->parent()) root->Discard(parent->RemoveChild(notice));
  notice = nullptr;
}

void ReplayBanner::OnDestroy() {
  Remove(_hint);
  Remove(_mismatch);
  Remove(_done);
}

void ReplayBanner::Update() {
  auto* root = MenuMain::instance(engine());
  if (!root || !root->started()) return;
  const auto& recorder = GameRecorder::Of(engine());
  auto& stage = root->stage();
  const bool mismatch = recorder.mismatch().has_value();
  // A new window shape lays the notices out again.
  if (stage.layoutVersion() != _layoutVersion) {
    // Clearing the flags along with the notices lets the code below build the right one again in
    // this same Update.
    Remove(_hint);
    Remove(_mismatch);
    Remove(_done);
    _layoutVersion = stage.layoutVersion();
    _shownMismatch = _shownDone = false;
  }
  const bool done = recorder.watchedToTheEnd() && !mismatch;
  if (!_hint && !mismatch && !done && recorder.watching()) {
    _hint = &PageNotice::Show(*root, stage, root->GetString(kHintKey), {}, PageNotice::BottomOfStage(*root));
    _hint->name = kHintName;
  }
  if (mismatch && !_shownMismatch) {
    Remove(_hint);
    const auto& m = *recorder.mismatch();
    const auto* watched = recorder.watched();
    std::string detail = root->GetString(kFirstDifferenceKey) + ": " + std::to_string(m.ball);
    // watched() is null once watching has stopped, and the version is then left out.
    if (watched) detail += "   " + root->GetString(kRecordedByKey) + ": " + watched->version;
    detail += "\n" + root->GetString(kLeaveKey);
    auto* notice = stage.Add<PageNotice>(*root, root->GetString(kMismatchKey), detail);
    notice->name = kMismatchName;
    notice->SetPosition(0.0f, 0.0f);
    _mismatch = notice;
    _shownMismatch = true;
  }
  if (done && !_shownDone) {
    Remove(_hint);
    _done = stage.Add<PageNotice>(*root, root->GetString(kDoneKey), root->GetString(kLeaveKey));
    _done->name = kDoneName;
    _done->SetPosition(0.0f, 0.0f);
    _shownDone = true;
  }
}

}  // namespace Pindrake
