/*
 * Draws a plate from its style, its sink and its greyed state. PlateStyle::Of turns a surface or a
 * tone into a style, and the setters hand new values to Change. BuildMesh then reads them and adds
 * the layers from back to front: shadow, lip, face, gloss. A later layer covers an earlier one, so
 * their order matters.
 */
#include "presentation/kit/plate.h"

#include <algorithm>

#include "presentation/graphics/corner_arcs.h"

namespace lorvane::presentation {
namespace {

constexpr float CardShadow = 22;
constexpr float ButtonShadow = 12;
constexpr int ShadowArcPoints = 8;
constexpr Gradient GlossFill{look::White.WithAlpha(0.24f), look::White.WithAlpha(0.08f)};
// As fractions of the face's height.
constexpr Insets GlossMargins{0.16f, 0.08f, 0.16f, 0.54f};

PlateStyle Glossy(Color face, Color lip) {
  return {face, look::White, look::PillRadius, lip, look::ButtonLip, ButtonShadow, true};
}

// Dark under the shape and fading to nothing around it, a little lower than the shape itself.
void AddShadow(Mesh& mesh, Rect shape, float radius, float size) {
  const Rect cast = shape.Moved({0, -size / 2});
  const auto ring = [&](float spread, float strength) {
    const Vec2 arc{std::max(radius + spread, 0.f)};
    return AddRing(mesh, CornerArcs(cast.Inset(-spread), arc, arc, ShadowArcPoints),
                   look::Shadow.WithAlpha(look::Shadow.A * strength));
  };
  mesh.UseSprite({});
  // The inner ring is drawn in by 0.6 of the size and the cast drops by only half of it, so the
  // ring stays within the shape: for a card, 13.2 in against 11 down. Nothing is joined inside
  // that ring.
  const int inner = ring(-size * 0.6f, 1);
  const int middle = ring(size * 0.2f, 0.3f);
  const int outer = ring(size, 0);
  // The rings share one number of points per corner whatever their radius, so the 32 points of one
  // pair off with those of the next.
  JoinRings(mesh, inner, middle, 4 * ShadowArcPoints);
  JoinRings(mesh, middle, outer, 4 * ShadowArcPoints);
}

void AddGloss(Mesh& mesh, Rect face) {
  const float height = face.Height();
  const Insets margins{GlossMargins.Left * height, GlossMargins.Top * height, GlossMargins.Right * height,
                       GlossMargins.Bottom * height};
  // Narrower still at the sides, to stay inside the face's round ends.
  const Rect gloss = face.Inset(margins).Inset(Insets::Symmetric(margins.Top, 0));
  // The margins follow the height alone. A face 100 high loses 24 at each side, so it gets a gloss
  // only when wider than 148; a round button gets none.
  if (gloss.Width() > height) mesh.AddRoundedRect(gloss, look::PillRadius, GlossFill);
}

}  // namespace

PlateStyle PlateStyle::Of(Surface surface) {
  switch (surface) {
    case Surface::Card:
      return {look::Cream, look::Ink, look::CardRadius, look::CreamLip, look::CardLip, CardShadow};
    case Surface::Sand: return {look::Sand};
    case Surface::White: return {look::White};
    case Surface::Highlight: return {look::Teal, look::White};
    case Surface::Glass: return {look::Glass, look::White};
    case Surface::Gold: return {look::Gold};
    case Surface::Alert: return {look::Alert, look::White};
  }
  return {};
}

// Quiet names neither shadow nor gloss, so it keeps the defaults and has only a lip.
PlateStyle PlateStyle::Of(Tone tone) {
  switch (tone) {
    case Tone::Play: return Glossy(look::Play, look::PlayLip);
    case Tone::Confirm: return Glossy(look::Confirm, look::ConfirmLip);
    case Tone::Video: return Glossy(look::Video, look::VideoLip);
    case Tone::Alert: return Glossy(look::Alert, look::AlertLip);
    case Tone::Teal: return Glossy(look::Teal, look::TealLip);
    case Tone::Quiet: return {look::Sand, look::Teal, look::PillRadius, look::CreamLip, look::ButtonLip};
  }
  return {};
}

Plate& Plate::SetStyle(const PlateStyle& style) {
  Change(style_, style);
  return *this;
}

// Only face and ink change: a card recoloured as Highlight turns teal but keeps its cream lip,
// radius and shadow.
Plate& Plate::Recolor(Surface surface) {
  PlateStyle style = style_;
  style.Face = PlateStyle::Of(surface).Face;
  style.Ink = PlateStyle::Of(surface).Ink;
  return SetStyle(style);
}

Plate& Plate::SetSink(float depth) {
  Change(sink_, depth);
  return *this;
}

Plate& Plate::SetGreyed(bool greyed) {
  Change(greyed_, greyed);
  return *this;
}

void Plate::BuildMesh(Mesh& mesh) {
  const Rect whole = Object().LocalRect().Inset({.Top = sink_});
  // Sinking takes from the top what it gives back at the bottom, so the face moves without
  // changing height. With 100 units, a lip of 10 and a sink of 4, the face stays 90 high and 6 of
  // the lip show.
  const Rect face = whole.Inset({.Bottom = std::max(style_.LipDepth - sink_, 0.f)});
  if (face.IsEmpty()) return;
  // A pill's radius is cut to half the shorter side here: 40 for a face of 300 by 80.
  const float radius = std::min({style_.Radius, face.Width() / 2, face.Height() / 2});

  if (style_.ShadowSize > 0) AddShadow(mesh, whole, radius, style_.ShadowSize);
  if (style_.LipDepth > 0) {
    // The lip starts below the top edge, where it would otherwise tint the face's outline.
    const Rect lip = whole.Inset({.Top = whole.Height() - face.Height()});
    mesh.AddRoundedRect(lip, radius, greyed_ ? look::DisabledLip : style_.Lip);
  }
  mesh.AddRoundedRect(face, radius, greyed_ ? look::Disabled : style_.Face);
  if (style_.Gloss) AddGloss(mesh, face);
}

}  // namespace lorvane::presentation
