#pragma once
// The advertising values the automation driver may read: the ad manager's readiness and the prize
// boxes (findAll).
namespace AdsDriverEntries {

void Register();

}  // namespace AdsDriverEntries
