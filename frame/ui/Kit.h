// The UI kit every mode builds its screens from; include this one header.
//
//   Layout.h   one coordinate convention: canvas units, y up, an anchor point of the parent, the
//              element's centre offset from it, its size (`Place`); Rect, Stretched, ScreenCanvas.
//   Palette.h  the art direction's UI colours (panels, backdrop, the four button kinds, ink).
//   Looks.h    the shapes: panel, backdrop, ribbon, lipped button, coin, dark pill.
//   Widgets.h  Shape (decorative, takes no touches), TouchShape, Label, MakeButton (`ButtonDef`, the
//              kinds Go / Advert / Secondary / GiveUp), MakeIconButton (`IconButtonDef`), PopIn.
//   ColorPicker.h  MakeColorPicker: a saturation-brightness field, a hue bar and two swatches.
//   Panels.h   MakeBackdrop (takes every touch), MakeDialog / MakeDialogPanel (`DialogDef`: ribbon
//              title, body, a column of buttons kept inside the panel), MakeSpotlight (a tutorial's
//              seamless dim with a hole), MakeToastPanel, MakeCounter (`CounterDef`: coin and number).
//
// Builders take a definition struct whose defaults are the house look, so a call names only what
// differs:
//
//   ui::Dialog d = ui::MakeDialog(e, canvas, {.name = "Offer", .title = {.text = "More Slots"},
//                                            .body = "Add a slot for 100 coins?",
//                                            .buttons = {{.name = "Buy", .text = "Buy"},
//                                                        {.name = "No", .text = "No Thanks",
//                                                         .kind = ui::ButtonKind::Secondary}}});
//
// Every dialog, offer, tutorial and advert card sits on a backdrop: touches outside its own buttons
// end there and never reach the screen or the board under it.
#pragma once
#include "frame/ui/ColorPicker.h"
#include "frame/ui/Layout.h"
#include "frame/ui/Looks.h"
#include "frame/ui/Palette.h"
#include "frame/ui/Panels.h"
#include "frame/ui/Widgets.h"
