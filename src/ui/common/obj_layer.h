/*
 * Numbers the scene's layers and derives a one-bit mask from each number, then joins those bits
 * into the sets that cameras and hit tests use. Both namespaces use the same names, so the
 * qualifier decides whether a name means a position or a bit.
 */
#pragma once

#include <cstdint>

/// The layers that scene objects live on.
namespace dravik::ObjLayer {

// These are bit positions, so each has to be different and lie between 0 and 31. Two layers with
// one number would share a bit and could not be told apart in a mask.
inline constexpr int Default = 0;
inline constexpr int TransParentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int UI_3D = 8;
inline constexpr int Terrain = 10;
inline constexpr int Building = 11;
inline constexpr int Tree = 12;
inline constexpr int Grass = 13;
inline constexpr int Stuff = 14;
inline constexpr int Box = 16;
inline constexpr int SceneEffect1 = 17;
inline constexpr int SceneEffect2 = 18;
inline constexpr int Background = 19;
inline constexpr int Object = 20;
inline constexpr int ReceiveShadow = 21;
inline constexpr int FightHighLight = 24;
inline constexpr int FightEffect1 = 25;
inline constexpr int FightEffect2 = 26;
inline constexpr int UI_OverLayer = 27;
inline constexpr int UI_ScreenShoot = 28;
inline constexpr int UI_Fight = 29;
inline constexpr int Hidden = 31;

}  // namespace dravik::ObjLayer

/// Sets of layers, one bit each: what a camera draws or a ray hits.
namespace dravik::ObjLayerMask {

inline constexpr int32_t Nothing = 0;
inline constexpr int32_t Default = 1 << ObjLayer::Default;
inline constexpr int32_t TransParentFX = 1 << ObjLayer::TransParentFX;
inline constexpr int32_t IgnoreRaycast = 1 << ObjLayer::IgnoreRaycast;
inline constexpr int32_t Water = 1 << ObjLayer::Water;
inline constexpr int32_t UI = 1 << ObjLayer::UI;
inline constexpr int32_t UI_3D = 1 << ObjLayer::UI_3D;
// Terrain is layer 10, so its mask is 1 << 10 = 1024. Passing the plain 10 as a mask would select
// bits 1 and 3 instead.
inline constexpr int32_t Terrain = 1 << ObjLayer::Terrain;
inline constexpr int32_t Building = 1 << ObjLayer::Building;
inline constexpr int32_t Tree = 1 << ObjLayer::Tree;
inline constexpr int32_t Grass = 1 << ObjLayer::Grass;
inline constexpr int32_t Stuff = 1 << ObjLayer::Stuff;
inline constexpr int32_t Box = 1 << ObjLayer::Box;
inline constexpr int32_t SceneEffect1 = 1 << ObjLayer::SceneEffect1;
inline constexpr int32_t SceneEffect2 = 1 << ObjLayer::SceneEffect2;
inline constexpr int32_t Background = 1 << ObjLayer::Background;
inline constexpr int32_t Object = 1 << ObjLayer::Object;
inline constexpr int32_t ReceiveShadow = 1 << ObjLayer::ReceiveShadow;
inline constexpr int32_t FightHighLight = 1 << ObjLayer::FightHighLight;
inline constexpr int32_t FightEffect1 = 1 << ObjLayer::FightEffect1;
inline constexpr int32_t FightEffect2 = 1 << ObjLayer::FightEffect2;
inline constexpr int32_t UI_OverLayer = 1 << ObjLayer::UI_OverLayer;
inline constexpr int32_t UI_ScreenShoot = 1 << ObjLayer::UI_ScreenShoot;
inline constexpr int32_t UI_Fight = 1 << ObjLayer::UI_Fight;
// Bit 31 is the sign bit of int32_t, which makes this mask negative. Test a layer with `!= 0`,
// since `> 0` would miss this one.
inline constexpr int32_t Hidden = 1 << ObjLayer::Hidden;

inline constexpr int32_t SceneEffect = SceneEffect1 | SceneEffect2;
inline constexpr int32_t FightEffect = FightHighLight | FightEffect1 | FightEffect2;
inline constexpr int32_t HeightTest = Terrain | ReceiveShadow;
inline constexpr int32_t ObjHitTest = Object;
inline constexpr int32_t UICameraFight = UI_Fight;
inline constexpr int32_t UICameraOverLayer = UI_OverLayer;
inline constexpr int32_t UICameraScreenShoot = UI_ScreenShoot;
// Shares no layer with the object sets below, so a scene camera and an object camera using them do
// not draw the same layer twice.
inline constexpr int32_t Camera_Scene =
    Default | Water | Terrain | Building | Tree | Grass | Stuff | Background | ReceiveShadow;
inline constexpr int32_t Camera_Obj_FadeBlack = TransParentFX | SceneEffect | Object;
// The fight effects are added here, while the highlight set that goes with it is empty. In the
// FadeBlack pair they move to the highlight set, so neither pair has a layer in both of its sets.
inline constexpr int32_t Camera_Obj_Normal = Camera_Obj_FadeBlack | FightEffect1 | FightEffect2;
inline constexpr int32_t Camera_HighLight_Normal = Nothing;
inline constexpr int32_t Camera_HightLight_FadeBlack = FightEffect;
inline constexpr int32_t TemplateRoom = Object | FightEffect;

}  // namespace dravik::ObjLayerMask
