// Buttons: blank text buttons, round icon buttons and the slider knob.
#include "ButtonArt.h"
#include "ElementArt.h"
#include "Icons.h"
#include "Palette.h"

namespace assetgen::atlases {

namespace {

void AddPair(ArtBook& book, const std::string& up, const std::string& down, ButtonLook look, std::vector<ButtonMark> marks) {
  book[up] = [=](Picture& p) { DrawButton(p, look, false, marks); };
  book[down] = [=](Picture& p) { DrawButton(p, look, true, marks); };
}

// A white pictogram filling `share` of a 44-point button's face.
std::vector<ButtonMark> Icon(Sdf unitIcon, float size = 22.0f) { return {{Place(std::move(unitIcon), {0, 0}, size)}}; }

}  // namespace

void AddButtonElements(ArtBook& book) {
  using namespace palette;
  // Text buttons stay blank: the label is written over them in a bitmap font.
  // Text buttons: a deeper blue and a fainter sheen under their light labels.
  AddPair(book, "MenuButton", "MenuButtonDown", {kButtonBlue, 1e3f, 0.2f}, {});
  AddPair(book, "ButtonPlayVs", "ButtonPlayVsDown", {kOrange}, {});

  AddPair(book, "ButtonBack", "ButtonDownBack", {kRed}, Icon(icons::BackArrow()));
  AddPair(book, "ButtonSettings", "ButtonDownSettings", {kPurple}, Icon(icons::Gear(), 23.0f));
  AddPair(book, "ButtonHelp", "ButtonDownHelp", {kTeal}, Icon(icons::QuestionMark(), 23.0f));
  AddPair(book, "ButtonGoals", "ButtonDownGoals", {kAmber}, Icon(icons::RoundStar(), 24.0f));
  AddPair(book, "ButtonTwitter", "ButtonDownTwitter", {kSky}, Icon(icons::SpeechBubble(), 23.0f));
  AddPair(book, "ButtonFacebook", "ButtonDownFacebook", {kIndigo}, Icon(icons::Friends(), 23.0f));
  AddPair(book, "ButtonEmail", "ButtonDownEmail", {kAmber}, Icon(icons::Envelope(), 23.0f));
  AddPair(book, "ButtonPlay", "ButtonDownPlay", {kGreen}, Icon(icons::Play()));
  AddPair(book, "ButtonHome", "ButtonDownHome", {kBlue}, Icon(icons::Home()));
  AddPair(book, "ButtonReplay", "ButtonDownReplay", {kOrange}, Icon(icons::Replay()));
  AddPair(book, "ButtonLeft", "ButtonDownLeft", {kBlue}, Icon(icons::ChevronLeft()));
  AddPair(book, "ButtonRight", "ButtonDownRight", {kBlue}, Icon(icons::ChevronRight()));
  AddPair(book, "ButtonDone", "ButtonDownDone", {kGreen}, {});

  // The pause button has one look: the game swaps pages rather than states.
  book["ButtonPause"] = [](Picture& p) { DrawButton(p, {kSlate}, false, Icon(icons::Pause(), 21.0f)); };

  AddPair(book, "SliderDot", "SliderDotDown", {Hex(0xEEF3FA)},
          {{icons::Dot(4.0f), kBlue, false}, {Outline(icons::Dot(7.5f), 0.6f), WithAlpha(kBlue, 0.35f), false}});
}

}  // namespace assetgen::atlases
