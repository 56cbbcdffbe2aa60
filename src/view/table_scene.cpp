// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/table_scene.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "catalogue/lookup.h"
#include "engine/arrangement.h"
#include "engine/board.h"
#include "engine/layout.h"
#include "platform/application.h"
#include "platform/director.h"
#include "platform/file_utils.h"
#include "platform/render_view.h"
#include "platform/scheduler.h"
#include "platform/sprite.h"
#include "runtime/frame_step.h"
#include "runtime/game_logic.h"
#include "store/game_data.h"
#include "view/card_pictures.h"
#include "view/game_layer.h"
#include "view/image_manager.h"

using platform::Director;
using platform::Node;
using platform::Ref;
using platform::RenderView;
using platform::ResolutionPolicy;

namespace {

// Sets up a headless window, the picture caches, the stores and a scene, then deals games on it
// and runs them frame by frame. The constructor builds all this in order and stops at the first
// failure with error_ set; ok_ turns true at its very end, and deal() refuses to work without it.
// After deal(), frame() advances the logic and the layer together, settle() repeats it until the
// table is quiet, and screenshot() draws. The logic, layer and store are process-wide singletons,
// which the destructor releases.
std::string makeScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tablorum-table-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so it needs a writable, terminated copy.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return {};
  return std::string(buf.data());
}

std::string withSlash(const std::string& dir) {
  return dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

}  // namespace

// Text that is a number to its last character is an index from 0 to 1023; anything else is looked
// up as a name. "1024" gives -1 without a name lookup, while "47x" is tried as a name.
int tableGameIndex(const std::string& text) {
  // strtol would read empty text as 0 with its end on the terminator, which would pass for entry
  // 0.
  if (text.empty()) return -1;
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  if (end && *end == 0) return n >= 0 && n < 1024 ? int(n) : -1;
  return findGameIndex(text.c_str());
}

TableScene::TableScene(const TableSceneOptions& o) {
  std::string data = o.dataDir;
  if (data.empty()) {
    scratch_ = makeScratchDir();
    // Without a scratch directory the shared temporary directory serves, and scratch_ stays empty
    // so that the destructor does not delete it.
    data = scratch_.empty() ? std::filesystem::temp_directory_path().string() : scratch_;
  }
  data = withSlash(data);
  if (!platform::initSdl(true)) {
    error_ = "SDL cannot start";
    return;
  }
  platform::setFrameInterval(1.0f / 60);
  platform::FileUtils::get().setResourceRoot(withSlash(o.assetsDir));
  platform::FileUtils::get().setWritablePath(data);
  setPixelSheetCacheDir(data + "cards/");
  AppGameData::setWritableDirectory(data);

  Ref<RenderView> view = RenderView::createHeadless(o.width, o.height);
  if (!view) {
    error_ = "no frame of " + std::to_string(o.width) + " x " + std::to_string(o.height);
    return;
  }
  // The design space is 320 units wide and at least 480 tall, shown whole;
  // the table, as on the game screen, takes the whole window.
  designHeight_ = designHeightFor(float(o.width), float(o.height));
  view->setDesignResolutionSize(320, designHeight_, ResolutionPolicy::ShowAll);
  Director::get().setRenderView(view);
  AppGameData* store = AppGameData::Get();
  store->designHeight = designHeight_;

  AppImageManager::Get()->init();
  // init() returns 1 whatever was loaded, so a sequence it should have registered is looked up to
  // learn whether the pictures were found.
  if (!platform::AnimationCache::get().getAnimation("cardset00")) {
    error_ = "no card pictures in '" + o.assetsDir + "'";
    return;
  }

  // The game screen's table: the background at the bottom, and above it the
  // table area, mG_YMargin below the top.
  tableLayout.mG_YMargin = 60;
  const platform::Rect w = view->getWindowRect();
  if (o.arrange) {
    const TableArea a = tableAreaFor(w.size.width, w.size.height, tableLayout.mG_YMargin);
    tableLayout.areaW = a.width;
    tableLayout.areaH = a.height;
  } else {
    tableLayout.areaW = tableLayout.areaH = 0;
  }
  Ref<platform::Scene> scene = platform::Scene::create();
  Ref<platform::Sprite> felt;
  if (o.background) felt = platform::Sprite::createWithSequenceFrame("background00", 0);
  if (felt) {
    const platform::Size size = felt->getContentSize();
    felt->setPosition(w.midX(), w.midY());
    // The larger ratio makes the felt cover the window, cropping what sticks out. A 640 x 1136
    // felt over 320 x 480 has ratios 0.5 and about 0.42; at 0.5 it covers 320 x 568.
    felt->setScale(size.width > 0 && size.height > 0
                       ? std::max(w.size.width / size.width, w.size.height / size.height)
                       : 0.5f);
    scene->addChild(felt, 0);
  }
  Ref<platform::Layer> tableLayer = platform::Layer::create();
  Ref<Node> table = Node::create();
  // If the window rectangle starts at x = 0 and ends at the design height, both branches give (0,
  // -60). They differ once the window reaches beyond the design space.
  if (o.arrange)
    table->setPosition(w.minX(), w.maxY() - designHeight_ - float(tableLayout.mG_YMargin));
  else
    table->setPosition(0, float(-tableLayout.mG_YMargin));
  tableLayer->addChild(table, 3);
  scene->addChild(tableLayer, 1);
  scene_ = scene;
  // A plain pointer: the scene, held by scene_, keeps the table alive through the table layer.
  table_ = table;
  Director::get().runWithScene(scene);
  if (felt && o.pixelExact) showAtPixelSize(felt, "background00");

  BGameLayer* layer = BGameLayer::Get();
  layer->pixelExact = o.pixelExact;
  layer->setNodes(scene, tableLayer, table);
  ok_ = true;
}

// Also runs after a failed constructor, which returns normally. The effect pools are reset while
// the layer still exists, and the nodes are let go before the platform shuts down.
TableScene::~TableScene() {
  if (BGameLayer* layer = BGameLayer::Get()) layer->resetEffectPools();
  BGameLayer::Release();
  BGameApp::Release();
  AppGameData::Release();
  table_ = nullptr;
  scene_ = nullptr;
  platform::shutdown();
  platform::FileUtils::get().reset();
  setPixelSheetCacheDir("");
  AppGameData::setWritableDirectory("");
  if (!scratch_.empty()) {
    // With an error code remove_all reports failure instead of throwing, so no filesystem error
    // leaves the destructor.
    std::error_code ec;
    std::filesystem::remove_all(scratch_, ec);
  }
}

BGameLogic& TableScene::logic() const {
  return *BGameApp::Get()->GetLogic();
}
Board& TableScene::board() const {
  return *logic().board;
}
BGameLayer& TableScene::layer() const {
  return *BGameLayer::Get();
}

// The choice of game and seed goes into the store first, because the logic's Reset() below deals
// from it.
bool TableScene::deal(int game, uint32_t seed) {
  if (!ok_) return false;
  if (game < 0 || game >= 1024) {
    error_ = "no catalogue entry " + std::to_string(game);
    return false;
  }
  AppGameData* data = AppGameData::Get();
  data->curGame = data->selGame = game;
  data->dealt = 0;
  data->replayDeal = 1;
  // The store keeps the seed's 32 bits as a signed number: 4294967295 becomes -1.
  data->dealSeed = static_cast<int32_t>(seed);
  BGameLogic& l = logic();
  l.trace = nullptr;
  BGameLayer& layer = this->layer();
  // A table dealt before takes its sprites with it, as a game screen's
  // table area does when a new screen is built.
  if (table_) {
    // The handles are plain pointers, so they are dropped before the sprites they point to are
    // removed.
    layer.sprites().forget();
    table_->removeAllChildren();
  }
  // The game screen's start: the layer forgets the last game, the logic
  // deals, the layer makes its labels and markers.
  layer.Reset();
  l.Reset();
  layer.Init();
  // The board points at the chosen record only if the logic took it up.
  if (board().gameType != &BGameType[game]) {
    error_ = "entry " + std::to_string(game) + " has no playable record";
    return false;
  }
  return true;
}

void TableScene::frame() {
  logic().Update();
  layer().Update();
  layer().Draw();
  Director::get().mainLoop(false);
}

// Automatic play can stay pending with nothing left to play, so pending alone would keep the loop
// running to maxFrames. It counts as active on entry, and afterwards only if the last frame
// changed the log position or the move count.
int TableScene::settle(int maxFrames, bool stopAtWin) {
  const Board& b = board();
  const AppGameData& g = *b.gameData;
  int frames = 0;
  bool autoMayAct = b.autoPending;
  while (frames < maxFrames && (runtimeBusy(logic()) || !layer().effects.empty() || autoMayAct)) {
    const int logPos = g.logPos, moves = b.moves;
    // A table already won on entry does not stop the loop; only the frame in which the win appears
    // does, and that frame is counted.
    const bool wasFinished = g.finished != 0;
    frame();
    ++frames;
    if (stopAtWin && !wasFinished && g.finished) break;
    autoMayAct = b.autoPending && (g.logPos != logPos || b.moves != moves);
  }
  return frames;
}

bool TableScene::screenshot(const std::string& path) {
  RenderView* view = Director::get().getRenderView();
  if (!view) return false;
  // frame() leaves the picture undrawn, so the scene is drawn here before it is saved.
  Director::get().drawScene();
  return view->saveFrame(path);
}
