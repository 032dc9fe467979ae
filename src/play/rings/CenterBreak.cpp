/*
 * Carries the breaking of the centre from clip events to the stage. Each step asks
 * NewCircleControl for the current level's grid, gold flag or path item at the moment that it runs
 * and keeps no copy, so it acts on whichever centre is current by then.
 */
#include "play/rings/CenterBreak.h"

#include "engine/core/reflect/Describe.h"
#include "play/NewCircleControl.h"
#include "play/gold/GameGoldBreakEff.h"
#include "stage/camera/C3CameraControl.h"
#include "stage/grid/GridDissolve.h"
#include "stage/path/C3LevelPath.h"

namespace gr {
namespace {

constexpr int kGoldCenterCoins = 100;

}  // namespace

DESCRIBE(CenterBreak, Component, sound_explode, eff_NomalCenter, ClearCircle, PlayBodong, PlayHuifu, PlayCreateGrid,
         PlayWin);

void CenterBreak::ClearCircle() {
    SoundManager::PlayOnce(sound_explode);
    NewCircleControl::instance().ClearCircle();
    eventCloseGameUI();

    // Hidden first, the burst plays from its start every time.
    eff_NomalCenter->SetActive(false);
    // A gold centre leaves the plain burst hidden, as it was just set, and throws its coins
    // instead.
    if (NewCircleControl::instance().CurIsGoldCenter())
        GameGoldBreakEff::Take().SetValue(*eff_NomalCenter->parent(), kGoldCenterCoins, true);
    else
        eff_NomalCenter->SetActive(true);
}

void CenterBreak::PlayBodong() {
    C3CameraControl::instance().PlayBodong(NewCircleControl::instance().CurGrid());
}

void CenterBreak::PlayHuifu() {
    C3CameraControl::instance().PlayToIdle(NewCircleControl::instance().CurGrid());
    NewCircleControl::instance().CenterPlayEnd();
}

void CenterBreak::PlayCreateGrid() {
    // With no path item, or with one that has no grid to dissolve, this step does nothing.
    C3LevelPathItem* point = NewCircleControl::instance().CurCenterPathItem();
    if (GridDissolve* grid = point ? point->Dissolve() : nullptr) grid->PlayClose();
}

}  // namespace gr
