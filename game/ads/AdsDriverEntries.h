#pragma once
// The advertising values the automation driver may read.
namespace AdsDriverEntries {

void Register();

}  // namespace AdsDriverEntries
