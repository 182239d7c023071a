#include <thread>

#include <gmock/gmock.h>

#include "engine/core/packaged.h"
#include "engine/render/atlas.h"
#include "engine/render/batcher.h"
#include "engine/scene/canvas.h"
#include "engine/scene/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/line.h"
#include "engine/ui/mask.h"
#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255}, Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

// Blue, with a red top left quarter.
Sprite Flag(Insets slice = {}) {
  Bitmap bitmap({40, 40}, Blue);
  for (int y = 0; y < 20; ++y) std::fill_n(&bitmap.At(0, y), 20, Red);
  return Sprite::FromBitmap(std::move(bitmap), {80, 80}, slice);
}

// The lit area in pixels, and how many pixels are only partly lit.
std::pair<double, int> Coverage(const Bitmap& picture) {
  std::pair<double, int> coverage;
  for (const Pixel pixel : std::span(picture.Data(), picture.Size().x * picture.Size().y)) {
    coverage.first += pixel.R / 255.0;
    coverage.second += pixel.R > 20 && pixel.R < 235;
  }
  return coverage;
}

// Lets frames pass until what stands in for a large picture gives way, and gives what shows then.
template <class Find>
TextureRegion Settled(Atlas& atlas, const Find& find) {
  const Texture* const standIn = find().Source;
  for (int frame = 0; frame < 10'000 && find().Source == standIn; ++frame) {
    std::this_thread::sleep_for(1ms);
    atlas.EndFrame();
  }
  return find();
}

using RenderingTest = StageTest;

// A landscape that fills the screen and shows again smaller, beside a picture from memory, as a camera's
// snapshot records them.
Sprite SnapshotOfALandscape(SceneObject& root, const Sprite& landscape) {
  SceneObject& scenery = root.AddChild("scenery").Stretch();
  const Ref<Camera> camera = scenery.Add<Canvas>().WithCamera(CameraKind::Base).WorldCamera();
  scenery.AddChild("far").Stretch().Add<Image>(landscape, ImageType::Cover);
  scenery.AddChild("near").SetSize({200, 200}).Add<Image>(landscape);
  scenery.AddChild("flag").SetSize({200, 200}).Add<Image>(Flag());
  return camera->Snapshot({270, 480});
}

TEST_F(RenderingTest, ImagesStretchSliceFitCoverAndFill) {
  const auto add = [&](float y, Sprite sprite, ImageType type = ImageType::Stretch) -> Image& {
    return Root().AddChild("image").SetSize({800, 200}).SetPosition({0, y}).Add<Image>(sprite, type);
  };
  add(750, Flag());
  add(500, Flag(Insets::All(36)));
  add(250, Flag(), ImageType::Fit);
  add(0, Flag(), ImageType::Cover);
  add(-250, Flag()).SetFillOrigin(FillOrigin::Right).SetFillAmount(0.75f);
  add(-500, Flag()).SetFillOrigin(FillOrigin::Clockwise).SetFillAmount(0.25f);
  add(-750, Flag()).SetFillAmount(std::nanf(""));

  const Bitmap picture = Capture();
  const std::pair<Vec2, Pixel> expected[] = {
      {{-100, 800}, Red},   {{-100, 700}, Blue},   {{100, 800}, Blue},    {{-390, 590}, Red},
      {{390, 590}, Blue},   {{-50, 300}, Red},     {{-150, 300}, Black},  {{-390, 90}, Red},
      {{-390, 120}, Black}, {{-100, -200}, Red},   {{-300, -200}, Black}, {{300, -450}, Blue},
      {{300, -550}, Black}, {{-100, -450}, Black}, {{0, -750}, Black},
  };
  for (const auto& [point, pixel] : expected)
    EXPECT_EQ(PixelAt(picture, point), pixel) << point.x << ", " << point.y;
}

TEST_F(RenderingTest, RoundShapesAndRoundMasksHaveSmoothEdgesAndTheirTrueArea) {
  const double disc = std::numbers::pi * 100 * 100;
  SceneObject& dot = Root().AddChild("dot").SetScale(2);
  dot.Add<Line>(200).SetPoints(std::array{Vec2{0}, Vec2{0}});
  const auto [drawnArea, drawnEdge] = Coverage(Capture());
  EXPECT_NEAR(drawnArea, disc, disc * 0.004);
  EXPECT_THAT(drawnEdge, testing::AllOf(testing::Gt(400), testing::Lt(800)));

  dot.SetActive(false);
  SceneObject& round = Root().AddChild("round").SetSize({400, 400}).SetRotation(30);
  round.Add<Mask>(999);
  SceneObject& half = round.AddChild("half").SetSize({900, 900}).SetPivot(anchor::Left);
  half.Add<Mask>();
  half.AddChild("content").SetSize({2000, 2000}).Add<Image>(Color::White());
  const auto [clippedArea, clippedEdge] = Coverage(Capture());
  EXPECT_NEAR(clippedArea, disc / 2, disc * 0.004);
  EXPECT_THAT(clippedEdge, testing::AllOf(testing::Gt(200), testing::Lt(400)));
}

TEST_F(RenderingTest, ASnapshotKeepsWhatItsCameraSawAndFadesWithItsGroup) {
  SceneObject& scenery = GetStage().Root().AddChild("scenery").Stretch();
  const Ref<Camera> camera = scenery.Add<Canvas>().WithCamera(CameraKind::Base).WorldCamera();
  scenery.Add<Image>(Flag());
  SceneObject& cover = Root().AddChild("cover").Stretch();
  Image& shown = cover.Add<Image>(Color::White());
  shown.SetSprite(camera->Snapshot({270, 480}));
  scenery.DestroyNow();

  const Bitmap picture = Capture();
  EXPECT_EQ(PixelAt(picture, {-300, 500}), Red);
  EXPECT_EQ(PixelAt(picture, {-300, -500}), Blue);
  cover.Add<CanvasGroup>().SetAlpha(0.5f);
  EXPECT_NEAR(PixelAt(Capture(), {-300, 500}).R, 128, 2);
}

TEST_F(RenderingTest, TextPicturesShapesAndMasksShareOneDrawCall) {
  for (int i = 0; i < 30; ++i) {
    SceneObject& row = Root().AddChild("row").SetPosition({0, i * 20});
    row.Add<Mask>(20);
    row.Add<Image>(Color::White());
    row.AddChild("icon").Add<Image>(Flag());
    row.AddChild("text").Add<Label>(std::to_string(i), 20 + i).SetOutline({}, 2);
  }
  EXPECT_EQ(Batcher(GetStage().GetFont()).Build(GetStage().Drawing(), {540, 960}).size(), 1u);
}

TEST_F(RenderingTest, AFrameThatOverfillsTheAtlasIsStillDrawnWhole) {
  for (int i = 0; i < 20; ++i) {
    const Sprite large = Sprite::FromBitmap(Bitmap({520, 520}, i < 19 ? Blue : White), {1040, 1040});
    Root().AddChild("large").Add<Image>(large).SetNativeSize();
  }
  EXPECT_EQ(PixelAt(Capture(), {0, 0}), White);
}

TEST_F(RenderingTest, AnUnreadablePictureOrFontIsLoggedOnceAndSkipped) {
  Root().AddChild("broken").Add<Image>(Sprite::FromFile("/proc/self/status", {100, 100}));
  Capture();
  EXPECT_EQ(PixelAt(Capture(), {0, 0}), Black);
  EXPECT_FALSE(Sprite::Decode("not a picture"));

  const Font font("missing.ttf");
  EXPECT_TRUE(font.Rasterize(U'a', 20, 0, 0).Pixels.IsEmpty());
  EXPECT_GT(font.Advance(U'a'), 0);
  EXPECT_THAT(Log.TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("status"), testing::HasSubstr("missing.ttf")));
}

TEST_F(RenderingTest, TheSheetGrowsOnceToItsUsualSizeAndIsEmptiedAfterThat) {
  Atlas atlas(GetStage().GetFont());
  const auto sheetSide = [&] { return atlas.Solid().Source->Size.x; };
  std::vector<Sprite> pictures;
  // Four of these fill the first sheet, sixteen the usual one.
  for (int i = 0; i < 17; ++i) pictures.push_back(Sprite::FromBitmap(Bitmap({500, 500}, Red), {500, 500}));
  const auto findFirst = [&](int count) {
    for (int i = 0; i < count; ++i) atlas.Find(pictures[static_cast<std::size_t>(i)], 1, 1);
    return atlas.IsFull();
  };

  EXPECT_EQ(sheetSide(), 1024);
  EXPECT_TRUE(findFirst(5));
  atlas.MakeRoom();
  EXPECT_EQ(sheetSide(), 2048);
  EXPECT_FALSE(findFirst(16));
  EXPECT_TRUE(findFirst(17));
  atlas.MakeRoom();
  EXPECT_EQ(sheetSide(), 2048);
  EXPECT_FALSE(findFirst(1));
}

TEST_F(RenderingTest, ALargePictureShowsAtOnceAndIsShrunkAwayFromTheFrame) {
  Atlas atlas(GetStage().GetFont());
  const Sprite landscape = Sprite::FromBitmap(Bitmap({1600, 1200}, Red), {1600, 1200});
  const auto shown = [&] { return atlas.Find(landscape, 1, 0.5f).Source; };
  Texture* const full = shown();
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->Size, Vec2i(1600, 1200));

  Texture* shrunk = full;
  for (int frame = 0; frame < 10'000 && shrunk == full; ++frame) {
    std::this_thread::sleep_for(1ms);
    atlas.EndFrame();
    shrunk = shown();
  }
  EXPECT_EQ(shrunk->Size, Vec2i(800, 600));
  ASSERT_EQ(shrunk->Stale.size(), 1u);
  EXPECT_EQ(shrunk->Stale[0].Pixels->At(400, 300), Red);
}

// Only the device keeps a landscape, at the size shown; a new size is read again away from the frames.
TEST_F(RenderingTest, ALandscapeFromAFileIsKeptOnlyAtTheSizeShown) {
  Atlas atlas(GetStage().GetFont());
  const Sprite landscape =
      Sprite::FromFile(PackagedFolder() / "art/backgrounds/home_summer.png", {2400, 1920});
  // What stands in first, by its size since it is freed once the picture is shrunk, and what it gives way to.
  struct Shown {
    Vec2i FirstSize;
    const Texture* First;
    const Texture* Shrunk;
  };
  const auto shrunkAt = [&](float scale) {
    const auto find = [&] { return atlas.Find(landscape, scale, 0.3f).Source; };
    const Texture* const first = find();
    const Vec2i firstSize = first->Size;
    for (int frame = 0; frame < 10'000 && find()->Size == firstSize; ++frame) {
      std::this_thread::sleep_for(1ms);
      atlas.EndFrame();
    }
    return Shown{firstSize, first, find()};
  };

  const Shown atFirst = shrunkAt(1);
  EXPECT_EQ(atFirst.FirstSize, Vec2i(1800, 1440));
  EXPECT_EQ(atFirst.Shrunk->Size, Vec2i(720, 576));
  EXPECT_FALSE(landscape.HoldsPixels());
  EXPECT_EQ(landscape.PixelSize(), Vec2i(1800, 1440));

  const Shown larger = shrunkAt(2);
  EXPECT_EQ(larger.First, atFirst.Shrunk);
  EXPECT_EQ(larger.Shrunk->Size, Vec2i(1440, 1152));
  EXPECT_FALSE(landscape.HoldsPixels());

  // Long out of sight, it is still there to show at once, for it could only be read again.
  for (int frame = 0; frame < 1000; ++frame) atlas.EndFrame();
  EXPECT_EQ(atlas.Find(landscape, 2, 0.3f).Source, larger.Shrunk);
  EXPECT_FALSE(landscape.HoldsPixels());
}

// A landscape is kept only as far as the window shows it, with the pixels that the whole would have. While
// more of it is cut, as a window widens or the landscape moves, the whole picture stands in, so that no frame
// shows a gap.
TEST_F(RenderingTest, ALandscapeIsKeptOnlyAsFarAsItIsDrawn) {
  const std::filesystem::path file = PackagedFolder() / "art/backgrounds/home_summer.png";
  const Bitmap full = Bitmap::Load(file).value();
  // As a window 960 pixels tall shows it when nothing is cut.
  Bitmap whole = full.Shrunk({1200, 960});
  whole.BleedEdges();

  Atlas atlas(GetStage().GetFont());
  const Sprite landscape = Sprite::FromFile(file, {2400, 1920});
  // The columns from `left` that a window `width` pixels wide shows.
  struct Part {
    int Left, Width;
  };
  const auto middle = [](int width) { return Part{(1200 - width) / 2, width}; };
  const auto find = [&](Part part) {
    return atlas.Find(
        landscape, 1, 0.5f,
        {{static_cast<float>(part.Left) / 1200, 0}, {static_cast<float>(part.Left + part.Width) / 1200, 1}});
  };
  const auto settled = [&](Part part) { return Settled(atlas, [&] { return find(part); }); };
  // What the region shows at the middle of each pixel of a few rows of the part, beside what the 1200 x 960
  // picture has there, or the file at the same spot while the whole file stands in.
  const auto expectShows = [&](const TextureRegion& region, Part part, const Bitmap& expected) {
    int wrong = 0;
    for (const int y : {0, 300, 600, 959}) {
      for (int x = part.Left; x < part.Left + part.Width; ++x) {
        const Vec2 point{(x + 0.5f) / 1200, 1 - (y + 0.5f) / 960};
        const Vec2 uv = region.Uv.At(point);
        ASSERT_TRUE(Rect::Unit().Contains(uv)) << "a gap at " << x << ", " << y << " from " << part.Left;
        const Texture& texture = *region.Source;
        const Vec2i texel = uv * Vec2{texture.Size};
        const Vec2i there = Vec2{point.x, 1 - point.y} * Vec2{expected.Size()};
        wrong += texture.Stale.at(0).Pixels->At(texel.x, texel.y) != expected.At(there.x, there.y);
      }
    }
    EXPECT_EQ(wrong, 0) << part.Width << " from " << part.Left;
  };

  expectShows(find(middle(540)), middle(540), full);
  const TextureRegion narrow = settled(middle(540));
  EXPECT_EQ(narrow.Source->Size, Vec2i(544, 960));
  expectShows(narrow, middle(540), whole);
  EXPECT_FALSE(landscape.HoldsPixels());

  const TextureRegion standIn = find(middle(768));
  EXPECT_EQ(standIn.Source->Size, full.Size());
  expectShows(standIn, middle(768), full);
  const TextureRegion wider = settled(middle(768));
  EXPECT_EQ(wider.Source->Size, Vec2i(772, 960));
  expectShows(wider, middle(768), whole);

  // Narrow again, the wider cut serves.
  for (int frame = 0; frame < 100; ++frame) atlas.EndFrame();
  EXPECT_EQ(find(middle(540)).Source, wider.Source);
  EXPECT_FALSE(landscape.HoldsPixels());

  // Moved to its left edge, it is cut again to hold both. What was found earlier in the frame can still be
  // drawn.
  const TextureRegion before = find(middle(540));
  expectShows(find({0, 540}), {0, 540}, full);
  EXPECT_EQ(before.Source->Size, Vec2i(772, 960));
  const TextureRegion moved = settled({0, 540});
  EXPECT_EQ(moved.Source->Size, Vec2i(986, 960));
  expectShows(moved, {0, 540}, whole);
  expectShows(moved, middle(768), whole);
}

// A window keeps showing its last frame while a worker reads what a new frame needs, instead of the frame
// reading it: the new frame is complete once the cut is there.
TEST_F(RenderingTest, AWindowWaitsForTheLandscapeInsteadOfReadingIt) {
  Atlas atlas(GetStage().GetFont());
  atlas.AllowWaiting(true);
  const Sprite landscape =
      Sprite::FromFile(PackagedFolder() / "art/backgrounds/home_summer.png", {2400, 1920});
  const auto middle = [](int width) {
    const float side = static_cast<float>(1200 - width) / 2 / 1200;
    return Rect{{side, 0}, {1 - side, 1}};
  };
  // The frames until one is complete, and what it shows then. Until then it shows what it showed before.
  const auto waitedFor = [&](int width) {
    std::pair<int, TextureRegion> waited{0, atlas.Find(landscape, 1, 0.5f, middle(width))};
    const Texture* const before = waited.second.Source;
    while (!atlas.IsComplete() && waited.first < 10'000) {
      std::this_thread::sleep_for(1ms);
      atlas.EndFrame();
      ++waited.first;
      waited.second = atlas.Find(landscape, 1, 0.5f, middle(width));
      if (!atlas.IsComplete()) EXPECT_EQ(waited.second.Source, before);
    }
    return waited;
  };

  // Its size is read at once, and its pixels with it, which stand in until it is cut.
  const TextureRegion narrow = Settled(atlas, [&] { return atlas.Find(landscape, 1, 0.5f, middle(540)); });
  ASSERT_TRUE(atlas.IsComplete());
  EXPECT_EQ(narrow.Source->Size, Vec2i(544, 960));
  ASSERT_FALSE(landscape.HoldsPixels());

  atlas.EndFrame();
  const auto [frames, shown] = waitedFor(768);
  EXPECT_GT(frames, 0);
  // Once complete it holds the wider part: the cut, or, if that was long in coming, the whole picture.
  for (const float x : {216.5f / 1200, 983.5f / 1200})
    EXPECT_TRUE(Rect::Unit().Contains(shown.Uv.At({x, 0.5f})));
  TextureRegion wider = shown;
  for (int frame = 0; frame < 10'000 && wider.Source->Size != Vec2i(772, 960); ++frame) {
    std::this_thread::sleep_for(1ms);
    atlas.EndFrame();
    wider = atlas.Find(landscape, 1, 0.5f, middle(768));
  }
  EXPECT_EQ(wider.Source->Size, Vec2i(772, 960));
  EXPECT_FALSE(landscape.HoldsPixels());
}

// A snapshot is drawn within the window's frame: it takes the landscape from the window's own texture where
// that holds what the snapshot shows, and reads nothing.
TEST_F(RenderingTest, ADrawingWithinTheFrameBorrowsTheLandscapeTheWindowHolds) {
  Atlas window(GetStage().GetFont());
  const Sprite landscape =
      Sprite::FromFile(PackagedFolder() / "art/backgrounds/home_summer.png", {2400, 1920});
  const Rect middle{{0.275f, 0}, {0.725f, 1}};
  const TextureRegion held = Settled(window, [&] { return window.Find(landscape, 1, 0.5f, middle); });
  ASSERT_FALSE(landscape.HoldsPixels());

  Atlas snapshot(GetStage().GetFont(), window);
  const TextureRegion borrowed = snapshot.Find(landscape, 1, 0.5f, middle);
  EXPECT_EQ(borrowed.Source, held.Source);
  EXPECT_EQ(borrowed.Uv, held.Uv);
  EXPECT_FALSE(landscape.HoldsPixels());
  // More than the window holds, or another size, and it is its own; what it reads for that, it does not keep.
  EXPECT_NE(snapshot.Find(landscape, 1, 0.5f, Rect::Unit()).Source, held.Source);
  EXPECT_FALSE(landscape.HoldsPixels());
  EXPECT_NE(snapshot.Find(landscape, 0.25f, 0.5f, middle).Source, held.Source);
  EXPECT_FALSE(landscape.HoldsPixels());
}

// A snapshot's pictures can be read ahead by other threads, once each, and their pixels stay in memory until
// it has been drawn, whoever lets go of them meanwhile; then it keeps none of them.
TEST_F(RenderingTest, ASnapshotKeepsThePixelsReadAheadForItUntilItIsDrawn) {
  const Sprite landscape =
      Sprite::FromFile(PackagedFolder() / "art/backgrounds/home_summer.png", {2400, 1920});
  const Sprite snapshot = SnapshotOfALandscape(GetStage().Root(), landscape);
  const Recording& recorded = *snapshot.Recorded();
  const std::vector<Sprite> pictures = recorded.Pictures();
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures.front().Identity(), landscape.Identity());

  ASSERT_NE(landscape.Pixels(), nullptr);  // as the readers leave it
  landscape.LetGoOfPixels();               // as the window's atlas does once it has its part
  EXPECT_TRUE(landscape.HoldsPixels());
  Atlas window(GetStage().GetFont());
  Atlas drawing(GetStage().GetFont(), window);
  EXPECT_NE(drawing.Find(landscape, 0.25f, 0.5f).Source, nullptr);
  recorded.LetGoOfPictures();
  EXPECT_FALSE(landscape.HoldsPixels());
  // Nor does a drawing inside the window's frame keep a large picture that was in memory before it.
  ASSERT_NE(landscape.Pixels(), nullptr);
  Atlas another(GetStage().GetFont(), window);
  EXPECT_NE(another.Find(landscape, 0.2f, 0.5f).Source, nullptr);
  EXPECT_FALSE(landscape.HoldsPixels());
}

// Read ahead at the sizes a snapshot draws them, its pictures are held at about that size, and its drawing
// takes them as they are: it neither reads them again nor shrinks the whole file on the frame.
TEST_F(RenderingTest, ASnapshotsPicturesAreReadAtTheSizeItDrawsThem) {
  const Sprite landscape =
      Sprite::FromFile(PackagedFolder() / "art/backgrounds/home_summer.png", {2400, 1920});
  const Sprite snapshot = SnapshotOfALandscape(GetStage().Root(), landscape);
  const Recording& recorded = *snapshot.Recorded();

  const auto drawn = Batcher::PicturesDrawn(recorded.List, recorded.PixelSize);
  ASSERT_EQ(drawn.size(), 1u);
  const auto& [picture, size] = drawn.front();
  EXPECT_EQ(picture.Identity(), landscape.Identity());
  picture.ReadAt(size);
  const std::shared_ptr<const Bitmap> read = landscape.Pixels();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Size(), size);
  EXPECT_TRUE(glm::all(glm::lessThan(size, landscape.PixelSize() / 2)));

  const Batcher window(GetStage().GetFont());
  Batcher drawing(GetStage().GetFont(), window);
  EXPECT_FALSE(drawing.Build(recorded.List, recorded.PixelSize).empty());
  EXPECT_EQ(landscape.Pixels(), read);
  // Pixels already in memory are left as they are.
  recorded.LetGoOfPictures();
  const std::shared_ptr<const Bitmap> whole = landscape.Pixels();
  landscape.ReadAt(size);
  EXPECT_EQ(landscape.Pixels(), whole);
}

// Read ahead at the size an image says it draws a picture, the picture is drawn as it was read: its drawing
// neither reads the file again nor shrinks it on the frame, even within a scaled parent.
TEST_F(RenderingTest, AnImageTellsTheSizeItsDrawingAsksOfAPicture) {
  const Sprite avatar = Sprite::FromFile(PackagedFolder() / "art/avatars/bat.png", {192, 192});
  SceneObject& scaled = Root().AddChild("scaled").Stretch().SetScale({0.8f, 0.8f});
  const Ref<Image> image = scaled.AddChild("portrait").SetSize({152, 152}).Add<Image>(avatar);
  const Vec2i size = image->PixelsDrawn(avatar);
  ASSERT_GT(size.x, 0);
  EXPECT_LT(size.x, 192);
  const auto drawn = Batcher::PicturesDrawn(GetStage().Drawing(), GetStage().GetScreen().PixelSize());
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn.front().second, size);
  EXPECT_FALSE(avatar.HoldsPixels());
  avatar.ReadAt(size);
  const std::shared_ptr<const Bitmap> read = avatar.Pixels();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Size(), size);

  Batcher drawing(GetStage().GetFont());
  EXPECT_FALSE(drawing.Build(GetStage().Drawing(), GetStage().GetScreen().PixelSize()).empty());
  EXPECT_EQ(avatar.Pixels(), read);
  const Ref<SceneObject> unstaged = SceneObject::Create("off stage");
  EXPECT_EQ(unstaged->SetSize({152, 152}).Add<Image>(avatar).PixelsDrawn(avatar), Vec2i{0});
}

// Through the device: what a window shows of a covering landscape, once cut, has the pixels of the whole.
TEST_F(RenderingTest, AWindowShowsItsPartOfTheLandscapeAsTheWholeWouldBeShown) {
  const std::filesystem::path file = PackagedFolder() / "art/backgrounds/home_summer.png";
  Bitmap whole = Bitmap::Load(file).value().Shrunk({1200, 960});
  whole.BleedEdges();
  const Sprite landscape = Sprite::FromFile(file, {2400, 1920});
  Root().AddChild("landscape").Stretch().Add<Image>(landscape, ImageType::Cover);

  for (const Vec2i window : {Vec2i{540, 960}, Vec2i{768, 960}}) {
    GetStage().GetScreen().Resize(window);
    Capture();
    for (int wait = 0; wait < 10'000 && landscape.HoldsPixels(); ++wait) std::this_thread::sleep_for(1ms);
    Capture();
    const Bitmap shown = Capture();
    int wrong = 0;
    const int left = (1200 - window.x) / 2;
    for (int y = 0; y < window.y; y += 7) {
      for (int x = 0; x < window.x; ++x) {
        const Pixel pixel = shown.At(x, y);
        const Pixel expected = whole.At(left + x, y);
        const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        wrong += !(near(pixel.R, expected.R) && near(pixel.G, expected.G) && near(pixel.B, expected.B));
      }
    }
    EXPECT_EQ(wrong, 0) << window.x << " x " << window.y;
  }
}

// A picture drawn much smaller than its file is held at about the size drawn; a larger size reads it again.
TEST_F(RenderingTest, APictureFromAFileIsHeldAtAboutTheSizeShown) {
  Atlas atlas(GetStage().GetFont());
  const Sprite logo = Sprite::FromFile(PackagedFolder() / "art/logo/logo.png", {960, 280});
  // Shrinking what is held is left to a worker after the frame.
  const auto heldAfter = [&](float scale) {
    EXPECT_NE(atlas.Find(logo, scale, 0.25f).Source, nullptr) << scale;
    atlas.EndFrame();
    for (int wait = 0; wait < 10'000 && logo.Pixels()->Size() == logo.PixelSize(); ++wait) {
      std::this_thread::sleep_for(1ms);
    }
    return logo.Pixels()->Size();
  };

  EXPECT_EQ(heldAfter(1), Vec2i(300, 88));
  EXPECT_EQ(logo.PixelSize(), Vec2i(1200, 350));
  EXPECT_EQ(heldAfter(0.5f), Vec2i(300, 88));
  EXPECT_EQ(heldAfter(2), Vec2i(480, 140));
  // Smaller again, the larger copy stays.
  EXPECT_EQ(heldAfter(0.25f), Vec2i(480, 140));
  EXPECT_THAT(Log.TakeErrors(), testing::IsEmpty());
}

TEST_F(RenderingTest, DamagedTextShowsAReplacementMarkNotAQuestionMark) {
  const auto ink = [&](std::string_view text) {
    Label& label = Root().AddChild("text").Stretch().Add<Label>(std::string(text), 200);
    label.SetColor(Color::White());
    const Bitmap picture = Capture();
    label.Object().Destroy();
    StepFrames();
    return Coverage(picture).first;
  };
  const double question = ink("?");
  const double replaced = ink("\xFF");
  // A diamond with the mark cut out of it.
  EXPECT_GT(replaced, 1.5 * question);
}

TEST(BitmapTest, ShrinkingKeepsThinStrokesAndTheirColour) {
  Bitmap stroke({8, 1});
  stroke.At(5, 0) = Red;
  Bitmap small = stroke.Shrunk({2, 1});
  small.BleedEdges();
  EXPECT_EQ(small.At(1, 0), (Pixel{255, 0, 0, 64}));
  EXPECT_EQ(small.At(0, 0), (Pixel{255, 0, 0, 0}));
}

}  // namespace
}  // namespace lorvane
