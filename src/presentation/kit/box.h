// A container that builds the kit's pieces inside itself. docs/kit.md shows it at work.
#pragma once

#include <string>

#include "engine/text/localized_string.h"
#include "presentation/kit/look.h"
#include "presentation/kit/piece.h"

namespace lorvane::inline engine {
class LayoutGroup;
class ParticleSystem;
class Pictures;
class RecyclingList;
class Sprite;
class TextField;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {

class ButtonPiece;
class GaugePiece;
class ImprovedSlider;
class ImprovedToggle;
class LabelPiece;
class PagerPiece;
class PicturePiece;
class Plate;
class RemainingCountExposer;
class ScrollPiece;
class TabButton;
class TabWindow;
struct PlateStyle;

// What a label is made with: a translated text, or only a name for a label that code will fill.
struct Wording {
  Wording(const char* name) : Name(name) {}
  // The label is named after the last part of the entry.
  Wording(LocalizedString text);

  std::string Name;
  LocalizedString Text;
};

class Box : public Piece<Box> {
 public:
  // `ink` is the colour of the text and icons put in it.
  Box(SceneObject& object, Pictures& pictures, Color ink) : Piece(object), pictures_(&pictures), ink_(ink) {}

  // --- The box itself ---
  Box Gap(float gap) const;
  Box Padding(Insets padding) const;
  Box Padding(float padding) const { return Padding(Insets::All(padding)); }
  // Where its content gathers: one of the `anchor` points. Text put in a column afterwards follows it.
  Box Align(Vec2 alignment) const;
  Box On(Surface surface) const;
  Box On(Surface surface, float radius) const;
  Box On(const PlateStyle& style) const;
  // The surface it is on, for code that recolours it.
  Control<Plate> Backing() const;
  // For a box with no surface of its own, over something dark or light.
  Box Inked(Color ink) const { return {Object(), *pictures_, ink}; }
  // Makes all of it one button.
  ButtonPiece Tappable() const;

  // --- Boxes inside it ---
  Box Column(std::string name = "column") const;
  Box Row(std::string name = "row") const;
  Box Grid(int columns, std::string name = "grid") const;
  // Its content lies in layers, the last in front.
  Box Stack(std::string name = "stack") const;
  // Breaks a few pictures into lines and scales them alike to fill this height.
  Box Cluster(float height, std::string name = "cluster") const;
  // Cells of one size in as many lines and columns as suit the area's shape, all scaled alike to fit it and
  // never beyond their own size. What a cell holds should cover it, so as to scale with it.
  Box Tiles(Vec2 area, std::string name = "tiles") const;
  // Padded columns that take the whole width: cream and raised, or sand.
  Box Card(std::string name = "card") const;
  Box Panel(std::string name = "panel") const;
  Box ListRow(std::string name = "row") const;
  // A small row with round ends.
  Box Pill(Surface surface, std::string name = "pill") const;
  // A column with a tail at this point of its edge, such as anchor::Bottom.
  Box SpeechBubble(Vec2 tail, std::string name = "bubble") const;
  void Space(float length) const;
  // Pushes its neighbours apart.
  void Spring() const;
  void Divider() const;

  // --- Text. The first three wrap; the others keep to one line and shrink. ---
  LabelPiece Heading(const Wording& wording) const;
  LabelPiece Paragraph(const Wording& wording) const;
  LabelPiece Caption(const Wording& wording) const;
  LabelPiece Title(const Wording& wording) const;
  LabelPiece Line(const Wording& wording) const;
  // The large figure of a reward.
  LabelPiece Amount(const Wording& wording) const;
  // The teal title that straddles the top of a card.
  LabelPiece Ribbon(const Wording& wording) const;
  // An icon and a figure: bare, on a teal pill, on a glass pill.
  LabelPiece Quantity(const Wording& wording, std::string_view icon) const;
  LabelPiece PriceTag(const Wording& wording, std::string_view icon = CoinPicture) const;
  LabelPiece CounterPill(const Wording& wording, std::string_view icon = CoinPicture) const;
  // Red bubbles on its top right corner: "!", or a count that shows while it is above zero.
  LabelPiece AlertBubble(std::string name = "alert") const;
  Control<RemainingCountExposer> CountBubble(std::string name = "count") const;
  // Says, over the middle of the box, why its list is empty. Starts hidden.
  LabelPiece EmptyNote(const Wording& wording, std::string_view icon = "icons/search") const;

  // --- Pictures, named after the last part of their address ---
  PicturePiece Picture(std::string_view address) const;
  PicturePiece Picture(std::string_view address, float side) const;
  // Art that an edition may draw otherwise: the edition's picture, loaded by address when the screen wakes.
  PicturePiece EditionPicture(std::string_view address, float side) const;
  // One of the white "icons/...", in the box's ink.
  PicturePiece Icon(std::string_view address, float side = look::IconSize) const;
  // For a picture that code sets: bare, or on a white disc.
  PicturePiece Slot(std::string name, float side) const;
  PicturePiece Portrait(std::string name, float side = look::TouchSize) const;
  Sprite SpriteAt(std::string_view address) const;

  // --- Buttons. A picture under "icons/" is drawn in teal. ---
  ButtonPiece Button(std::string name, Tone tone, const Wording& caption = "caption") const;
  ButtonPiece RoundButton(std::string name, std::string_view picture, float diameter = look::TouchSize) const;
  ButtonPiece TileButton(std::string name, std::string_view picture, const Wording& caption) const;
  // Text alone, for the way out that should not draw the eye.
  ButtonPiece LinkButton(std::string name, const Wording& caption) const;

  // --- Controls ---
  GaugePiece Gauge(std::string name = "gauge") const;
  Control<ImprovedToggle> Switch(std::string name) const;
  Control<ImprovedSlider> Slider(std::string name, float max) const;
  Control<engine::TextField> TextField(std::string name, const Wording& placeholder = "placeholder") const;
  // Pages side by side, over a row of dots. Its owner calls Init, and turns swipes and dots into ScrollItem.
  PagerPiece Pager(int pageCount, Vec2 pageSize, std::string name = "pager") const;
  // Put Tabs in a TabBar, and their pages in a Stack.
  Box TabBar(std::string name = "tabs") const;
  Control<TabButton> Tab(std::string name, const Wording& caption) const;
  // Makes this box a tab's page.
  Control<TabWindow> AsTabPage() const;

  // --- Lists. They take the room that is left; in a popup, give them a Height. ---
  ScrollPiece ScrollList(std::string name = "list") const;
  // `Adapter` is a recycling list or grid.
  template <class Adapter, class... Args>
  Control<Adapter> List(std::string name, Args&&... args) const {
    SceneObject& viewport = AddViewport(std::move(name));
    Adapter& list = viewport.Add<Adapter>(std::forward<Args>(args)...);
    Dress(list);
    return {viewport, list};
  }

  // --- Effects. They lie over the middle of the box, outside its layout. ---
  PicturePiece Spinner(std::string name = "spinner") const;
  // A burst whenever it is shown or told to Play.
  Control<ParticleSystem> Confetti(std::string name = "confetti") const;
  Control<ParticleSystem> SparkleBurst(std::string name = "burst") const;
  // Twinkles for as long as it shows.
  Control<ParticleSystem> Sparkles(Vec2 area, std::string name = "sparkles") const;
  // A nudging hand. Its object's position is the fingertip.
  PicturePiece TutorialPointer(std::string name = "pointer") const;

 private:
  friend class ButtonPiece;
  friend class Kit;
  static constexpr std::string_view CoinPicture = "coins/coin";

  Box Child(std::string name) const { return {Object().AddChild(std::move(name)), *pictures_, ink_}; }
  // These give a bare object its layout.
  Box AsLine(Axis direction) const;
  Box AsStack() const;
  Box AsListRow() const;
  LayoutGroup& Layout() const;

  LabelPiece AddLabel(const Wording& wording, float size, bool wrap) const;
  PicturePiece AddSymbol(std::string_view address, float side) const;
  SceneObject& AddViewport(std::string name) const;
  static void Dress(RecyclingList& list);

  Pictures* pictures_;
  Color ink_;
};

}  // namespace lorvane::presentation
