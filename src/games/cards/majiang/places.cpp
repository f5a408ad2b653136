/*
 * Maps server seats to the four places of the screen, and supplies the maker that turns tile codes
 * into pictures there.
 */
#include "games/cards/majiang/places.h"

#include "elements/lookups.h"
#include "engine/widgets/image_view.h"
#include "games/cards/majiang/scene_majiang.h"
#include "ui/by_name.h"
#include "ui/table/seat_map.h"

using namespace majiang;

int _MAJIANG::ConvertPos(int seat) {
  constexpr SeatMap kSeats{.seats = kPlaceCount, .ownPlace = kOwnPlace, .firstPlace = 0};
  const auto self = Self();
  // With two players the seat numbers say nothing about left or right, so everyone but the local
  // player goes to the top and SeatMap is bypassed.
  if (self && CSceneMaJiang::m_bIsTwoPerson) return seat == self->GetPos() ? kOwnPlace : kTopPlace;
  return kSeats.PlaceOf(seat);
}

TileMaker majiang::MakerOf(TileSet set, std::optional<Tile> turned) {
  return [set, turned](Tile code) -> engine::Widget* {
    auto* image = engine::create<engine::ImageView>();
    // With the prefix "mj_s_", code 18 asks for "mj_s_12.png".
    if (!image->setPicture(Numbered(set.prefix, NumberOf(code), ".png"))) return nullptr;
    // Without a turned code every tile takes the set's angle; with one, only tiles of that code
    // do.
    if (!turned || code == *turned) image->setRotation(set.angle);
    return image;
  };
}
