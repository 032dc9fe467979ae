/*
 * Opens the store page through an Android view intent built from the package id, and the review
 * page from a configured link, if there is one.
 */
#include "shell/settings/GameRate.h"

#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/platform/Device.h"
#include "engine/platform/Java.h"

namespace gr {

DESCRIBE(GameRate, Component, reviewLink, appId, OnClicked, OpenReviewPage);

void GameRate::OnClicked() {
    Java::StartViewIntent("market://details?id=" + Device::Facts().packageId);
}

void GameRate::OpenReviewPage() {
    if (!reviewLink.empty()) Java::StartViewIntent(Format(reviewLink, appId));
}

}  // namespace gr
