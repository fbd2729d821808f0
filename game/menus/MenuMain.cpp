/*
 * Keeps one current page on the stage and runs the change from page to page. Start prepares
 * language, stage, fonts and audio before the first GoToPage, which builds the new page, applies
 * its side effect and then swaps at once or slides the old page out and the new one in. The page
 * pointer is paired with an alive token, so a page destroyed elsewhere counts as none. Removed
 * nodes wait in the graveyard for the next Update, which also rebuilds the page after a stage
 * change and handles the back keys.
 */
#include "game/menus/MenuMain.h"

#include <any>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/UISystem.h"
#include "game/common/MessageNames.h"
#include "game/common/SaveDataTags.h"
#include "game/common/UtilitiesSurvival.h"
#include "game/localisation/Localisation.h"
#include "game/match/GameState.h"
#include "game/menus/Analytics.h"
#include "game/menus/MenuFonts.h"
#include "game/menus/MenuResolutionLevels.h"
#include "game/menus/StoredVolumes.h"
#include "game/menus/ZorPage.h"
#include "game/throw/Audio.h"
#include "game/throw/AudioAccess.h"

namespace Pindrake {

namespace {

constexpr float kFirstRunVolume = 0.5f;

// Pages over a game in progress change at once, without a slide.
bool IsGameOverlay(ZorPageType type) {
  return type == ZorPageType::InGamePage || type == ZorPageType::Practice || type == ZorPageType::InGameHelp;
}

}  // namespace

MenuMain* MenuMain::instance(engine::Engine& engine) {
  // Where several roots are found, the last in the list is used.
  auto all = engine.FindObjectsOfType<MenuMain>(true);
  return all.empty() ? nullptr : all.back();
}

MenuMain::MenuMain(ZorPageType initialPage, PageBuilder buildPage)
    : _initalPageType(initialPage), _buildPage(std::move(buildPage)) {}

// Defined here because deleting the owned Localisation and Audio needs their full types.
MenuMain::~MenuMain() = default;

void MenuMain::Awake() {
  Receive(MessageNames::setPageVisible, [this](const engine::MessageArg& arg) {
    // The pointer form of any_cast gives null for another type, so a message without a bool is
    // ignored.
    if (const bool* visible = std::any_cast<bool>(&arg)) SetPageVisible(*visible);
  });
}

void MenuMain::ForwardToPage(const std::string& name) {
  // The page is looked up when the message arrives, so it reaches whichever page is current then
  // and is dropped when there is none.
  Receive(name, [this, name](const engine::MessageArg& arg) {
    if (ZorPage* page = currentPage()) page->OnOperation(name, arg);
  });
}

void MenuMain::Start() {
  // Comes first because it yields fontGeneral, which SetupUI loads.
  _localisation = std::make_unique<Localisation>(engine());
  fontGeneral = _localisation->SetupLocalisation();
  fontEnglish = "Posterboy";
  SetupUI();
  _backRecord.Clear();
  // Must exist before GoToPage, which plays sounds through it without a check.
  _audio = std::make_unique<Audio>(engine());
  engine().System<AudioAccess>().Register(_audio.get());
  GoToPage(_initalPageType);
  // The match controller shows the in-game page once the game is ready.
  if (_initalPageType == ZorPageType::InGamePage) SetPageVisible(false);
}

void MenuMain::SetupUI() {
  fontArial = "ArialBlack";
  auto& system = ui();
  // Sets the stage's resolution level, whose suffix the atlas and font loading below depends on.
  system.Setup(MenuResolutionLevels(), kPagePoints);
  _stage = &system.stage();
  LoadAtlas("Atlases/MainAtlas");
  LoadAtlas("Atlases/FontAtlas");
  LoadFonts();
  auto& prefs = engine().prefs;
  // The flag turns true once the first run is set up, so the starting volumes are written once and
  // do not overwrite the player's later choice.
  if (!engine::ArrayPrefs::GetBool(prefs, SaveDataTags::firstTimePlaying)) {
    prefs.SetFloat(SaveDataTags::trackVolume, kFirstRunVolume);
    prefs.SetFloat(SaveDataTags::sfxVolume, kFirstRunVolume);
    engine::ArrayPrefs::SetBool(prefs, SaveDataTags::firstTimePlaying, true);
  }
  KeepStoredVolumesInRange(engine());
  Utilities::CheckSurvivalSetup(engine());
  Analytics::Of(engine()).StartCollecting();
}

void MenuMain::LoadFonts() {
  Font(fontArial);
  Font(fontGeneral);
  if (fontEnglish != fontGeneral) Font(fontEnglish);
}

void MenuMain::Update() {
  // Nodes discarded since the last Update are freed here, not while a handler of theirs may still
  // be running.
  _graveyard.clear();
  FollowStageSize();
  // Read after FollowStageSize, which may have put a new page in place.
  ZorPage* page = currentPage();
  if (!page) return;
  const auto& input = engine().input;
  const bool back = input.GetKeyDown(engine::Key::Escape) || input.pad().GetDown(engine::PadButton::B);
  if (page->visible)
    CheckBackButton(back || std::exchange(_backWhileHidden, false));
  else if (back && _currentPageType == ZorPageType::InGamePage)
    _backWhileHidden = true;
}

void MenuMain::OnDestroy() {
  // The audio is null if Start never ran.
  if (_audio) engine().System<AudioAccess>().Unregister(_audio.get());
}

ZorPage* MenuMain::currentPage() const { return _currentPageAlive.expired() ? nullptr : _currentPage; }

void MenuMain::GoToPage(ZorPageType pageType) {
  // While the old page slides out this is still its type, so asking for that page again changes
  // nothing.
  if (pageType == _currentPageType) return;
  if (!started()) {
    engine().log.Warning("GoToPage before the menu root started: ignored");
    return;
  }
  engine().log.Info("GoToPage " + std::string(PageTypeName(pageType)));
  _backWhileHidden = false;
  // The new page is constructed while the old one still stands; its Start waits for CreatePage.
  std::unique_ptr<ZorPage> page = pageType == ZorPageType::None || !_buildPage ? nullptr : _buildPage(*this, pageType);
  PageSideEffect(pageType);
  _audio->PlaySound("Menu/slideout_22k");
  ZorPage* current = currentPage();
  if (!current) {
    CreatePage(std::move(page), pageType);
    return;
  }
  // Leaving the pause page slides even into a game overlay. Otherwise the swap is immediate when
  // the target is an overlay or a play page tops the back stack.
  const bool leavingPause = _currentPageType == ZorPageType::InGamePausePage;
  const ZorPageType top = _backRecord.Peak();
  if (!leavingPause && (IsGameOverlay(pageType) || top == ZorPageType::InGamePage || top == ZorPageType::Practice)) {
    RemoveCurrentPage();
    CreatePage(std::move(page), pageType);
    return;
  }
  // Slide the old page out to the right, then bring the new one in.
  auto pending = std::make_shared<std::unique_ptr<ZorPage>>(std::move(page));
  auto leaving = current->aliveToken();
  engine::ui::TweenSpec out;
  out.property = engine::ui::TweenProperty::Position;
  out.to = {_stage->widthPoints(), current->y()};
  out.duration = _transitionDelay;
  // Once GoToPage has returned, this callback alone holds the waiting page, so the early return
  // below lets that page be freed along with it.
  out.onComplete = [this, current, leaving, pending, pageType] {
    // A page change made meanwhile has taken the old page off already.
    if (leaving.expired() || currentPage() != current) return;
    // Must come before CreatePage, which overwrites the current page and would leave the old one
    // on the stage.
    RemoveCurrentPage();
    CreatePage(std::move(*pending), pageType);
  };
  tweens().Start(*current, std::move(out));
}

void MenuMain::CreatePage(std::unique_ptr<ZorPage> pageToCreate, ZorPageType pageType) {
  _audio->PlaySound("Menu/slidein_22k");
  // Without a page to show, the menu is left with no current page.
  if (!pageToCreate) return;
  ZorPage* page = pageToCreate.get();
  _currentPage = page;
  _currentPageAlive = page->aliveToken();
  _currentPageType = pageType;
  // Marks the page as built for this layout, so FollowStageSize does not rebuild it straight away.
  _pageLayoutVersion = _stage->layoutVersion();
  // GoBack returns to this page when the stack is empty over a game.
  if (pageType == ZorPageType::InGamePage || pageType == ZorPageType::Practice) _playPage = pageType;
  _stage->AddChild(std::move(pageToCreate));
  if (IsGameOverlay(pageType)) {
    page->Start();
    return;
  }
  auto alive = page->aliveToken();
  engine::ui::TweenSpec in;
  in.property = engine::ui::TweenProperty::Position;
  in.to = {0.0f, page->y()};
  in.duration = _transitionDelay;
  // Start runs as the slide begins, and only then is the page moved one stage width to the right:
  // on a stage 400 wide it travels from 400 to 0.
  in.onStart = [this, page, alive] {
    if (alive.expired()) return;
    page->Start();
    page->SetPosition(_stage->widthPoints(), page->y());
  };
  tweens().Start(*page, std::move(in));
}

void MenuMain::FollowStageSize() {
  ZorPage* old = currentPage();
  if (!old || !_stage || _pageLayoutVersion == _stage->layoutVersion()) return;
  // A sliding page is rebuilt once it has arrived, so the slide's next step is not lost.
  if (InTransition()) return;
  // Noted before the checks below, so a page that does not rebuild is asked once per layout change
  // and not each frame.
  _pageLayoutVersion = _stage->layoutVersion();
  if (!old->RebuildsOnResize() || !_buildPage) return;
  const ZorPageType type = _currentPageType;
  const bool shown = old->visible;
  // Built before the old page is removed, so a failed build leaves the old one in place.
  std::unique_ptr<ZorPage> fresh = _buildPage(*this, type);
  if (!fresh) return;
  RemoveCurrentPage();
  ZorPage* page = fresh.get();
  // Set directly and not through CreatePage, so a resize brings no sound and no slide.
  _currentPage = page;
  _currentPageAlive = page->aliveToken();
  _currentPageType = type;
  _stage->AddChild(std::move(fresh));
  page->Start();
  page->visible = shown;
}

void MenuMain::RemoveCurrentPage() {
  if (ZorPage* page = currentPage()) {
    // Stopped first, so no slide goes on moving a page that is off the stage.
    tweens().StopAll(*page);
    // Discarded, not deleted, as a button on this very page may have led here.
    if (auto* parent = page->parent()) Discard(parent->RemoveChild(page));
  }
  _currentPage = nullptr;
  // Reset by hand, since the page lives on in the graveyard and its token with it.
  _currentPageAlive.reset();
  _currentPageType = ZorPageType::None;
}

// Page types not listed leave the music and the game as they are.
void MenuMain::PageSideEffect(ZorPageType pageType) {
  switch (pageType) {
    case ZorPageType::TitlePage:
      PassAndPlay = false;
      _audio->PlayMusic("MenuMusic", MusicScene::MainMenu);
      break;
    case ZorPageType::InGamePage:
      if (auto* state = GameState::instance(engine())) state->ResumeGame();
      break;
    case ZorPageType::Practice:
    case ZorPageType::InGameHelp: _audio->PlayMusic("GameMusic", MusicScene::InGame); break;
    case ZorPageType::GameOver:
    case ZorPageType::GameOverPP: _audio->PlayMusic("MenuMusic", MusicScene::GameOver); break;
    default: break;
  }
}

void MenuMain::SetPageVisible(bool isVisible) {
  if (ZorPage* page = currentPage()) page->visible = isVisible;
}

bool MenuMain::IsCurrentPageVisible() const {
  const ZorPage* page = currentPage();
  return page && page->visible;
}

bool MenuMain::InTransition() const {
  const ZorPage* page = currentPage();
  return page && tweens().IsTweening(*page, engine::ui::TweenProperty::Position);
}

void MenuMain::CheckBackButton(bool backPressed) {
  // A second press while a page slides would act on the page already leaving.
  if (!backPressed || InTransition()) return;
  if (_currentPageType == ZorPageType::TitlePage) {
    engine().Quit();
    return;
  }
  if (ZorPage* page = currentPage()) page->BackKeyPressed();
}

void MenuMain::GoBack() {
  _audio->PlaySound("Menu/back_22k");
  // Over a game an empty stack leads back to play, never to the title page.
  const bool overGame = IsGameOverlay(_initalPageType) && _backRecord.backRecordOrder.empty();
  GoToPage(overGame ? _playPage : _backRecord.PopBackRecord());
}

engine::ui::UISystem& MenuMain::ui() const { return engine().System<engine::ui::UISystem>(); }

// Falls back to the UI system's stage until SetupUI has stored it.
engine::ui::Stage& MenuMain::stage() const { return _stage ? *_stage : ui().stage(); }

engine::ui::Tweener& MenuMain::tweens() const { return ui().tweens(); }

float MenuMain::resourceScale() const { return stage().level().resourceScale; }

engine::ui::AtlasElement MenuMain::Element(const std::string& name) const {
  // A missing element comes back empty and does not stop the caller, so code that divides by its
  // size has to check for 0.
  if (auto element = ui().atlases().Find(name)) return *element;
  engine().log.Error("atlas element " + name + " is not in any loaded atlas");
  return {};
}

bool MenuMain::LoadAtlas(const std::string& name) const { return ui().atlases().Load(name, stage().level().suffix); }

void MenuMain::UnloadAtlas(const std::string& name) const { ui().atlases().Unload(name); }

std::shared_ptr<engine::BitmapFont> MenuMain::Font(const std::string& name) const {
  return engine().System<MenuFonts>().Load(name, stage().level().suffix);
}

// Empty until Start has created the localisation.
std::string MenuMain::GetString(const std::string& key) const {
  return _localisation ? _localisation->GetString(key) : std::string();
}

void MenuMain::Discard(std::unique_ptr<engine::ui::Node> node) {
  if (node) _graveyard.push_back(std::move(node));
}

}  // namespace Pindrake
