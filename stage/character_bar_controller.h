// The sliding panel at the bottom of a play scene that holds the cast. A button toggles it:
// opening raises the bar into view and slides the scene up by the bar's height, closing puts
// everything back. Characters are dragged out of the bar and can be dropped back onto it,
// where they take the nearest free standing point, keeping what they hold (hidden with their
// hands until they come out again, in this place or another); while one is dragged over the
// bar the others step aside. A bar wider than the view scrolls sideways under a finger.
//
// Sits on the bar object itself (the one with the bar's sprite renderer). Standing points are
// child transforms of the bar; a character in the bar is the first child of a point.
//
// Every finger is its own hand: one finger scrolls the bar (the first to touch it), and the
// character each hand lets go of over the bar is taken back.
#pragma once

#include <vector>

#include "core/character_bar.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tt {
class Button;
class Camera;
class SpriteRenderer;
class Transform;
}  // namespace tt

class CharacterManager;

class CharacterBarController : public CharacterBar {
 public:
  static inline tt::Ref<CharacterBarController> instance;

  // Length of every opening and closing motion, seconds.
  static constexpr float kMotionSeconds = 0.8f;

  bool isScrollingOff = false;  // stretch the bar once to the visible width
  bool isCharacterPanelOpen = false;
  bool isAutoGetStandingPoints = false;
  std::vector<tt::Ref<tt::GameObject>> arrayOfStandingPoints;  // in search order
  float CharacterScalingUpFactor = kDefaultCharacterScale;
  float CharacterScalingDownFactor = 0.1f;
  bool MakeScalingUpFactor_CharacterScale = false;
  tt::Ref<tt::GameObject> characterPanelTransform;  // the toggle button
  tt::Ref<tt::Button> characterPanelButton;
  float ButtonYPositionWithHiddenPanel = 0;
  float ButtonYPositionWithShowingPanel = 0;
  tt::Ref<tt::GameObject> leftButton;  // arrow markers
  tt::Ref<tt::GameObject> rightButton;
  tt::Ref<tt::Camera> myCamera;
  tt::Ref<tt::SpriteRenderer> myBarRenderer;
  bool stop = true;  // closed or moving: touches are ignored
  tt::Vec3 location{0, 0, 0};
  bool onTouchMove = false;  // a scroll, or a character drag over the bar, is in progress
  float panelHeight = 0;
  float originalPositionY = 0;
  float cameraInitPositionY = 0;
  float minimum_CameraX = 0;  // range of the bar's local x while scrolling
  float maximum_CameraX = 0;
  tt::Vec3 TouchStartingPosition{0, 0, 0};  // screen pixels
  tt::Vec3 currentTouchPosition{0, 0, 0};   // screen pixels
  tt::Vec3 PanelStartingPostion{0, 0, 0};   // bar local position at scroll start
  int scrollFinger = -1;                    // the finger scrolling the bar

  // Touch handlers (the dispatcher's OnMouseDown / OnMouseMoved / OnMouseEnded).
  void OnTouchBegin(int finger, tt::Vec3 mosPosition);
  void OnTouchMoved(int finger);
  void OnTouchEnded(int finger);

  void PanelButtonFunction();
  void OpenPanel();
  void ClosePanel();
  // Index of the standing point nearest to the object (the lower index on ties, 0 without
  // points).
  int FindTheNearestChildPoint(tt::Transform& objectDragged);
  // The same, counting only free points; 0 when every point is taken.
  int FindTheNearestChild_WithoutParent(tt::Transform& objectDragged);
  void ScaleUpCharacter();
  void ScaleDownCharacter();
  void SetPanelRelatedSettings();
  void CalculatePositionsData();

  // The bar's side of the items' contract.
  tt::Transform* standingPointFor(tt::Transform& character) override;
  float characterScaleInBar() const override { return CharacterScalingUpFactor; }
  void followDraggedCharacter(tt::Transform& character) override;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void bringBackPanelButton();
  // ClosePanel's motions over `seconds` (0: at once, in this frame's tween phase).
  void closeOver(float seconds);
  void scaleDownOver(float seconds);
  // The character standing on a point (its first child), nullptr when the point is free.
  tt::GameObject* occupantOf(int pointIndex) const;
  tt::Transform* pointAt(int pointIndex) const;
  bool barContains(tt::Vec3 worldPoint) const;
  void setArrows();
  void setStandingCharactersDraggable(bool on);
  void makeRoomFor(tt::Transform& dragged);
  // Moves everyone standing towards point 0 so that no free point is left between them.
  void closeGaps();
  void takeBack(CharacterManager& character);
};
