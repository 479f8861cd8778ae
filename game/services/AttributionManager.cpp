/*
 * Registers the two conversion-data handlers and then starts the service; each handler only writes
 * a debug line.
 */
#include "game/services/AttributionManager.h"

#include "engine/core/Log.h"
#include "sdk/AttributionService.h"

void AttributionManager::Start() {
    // The service keeps the handlers beyond this call, so they hold a Ref and test it first: a
    // reply that comes after this object has gone is dropped.
    engine::Ref<AttributionManager> self(this);
    sdk::ConversionListener listener;
    listener.OnConversionDataSuccess = [self](const std::map<std::string, std::string>& data) {
        if (self)
            self->OnConversionDataSuccess(data);
    };
    listener.OnConversionDataFail = [self](std::string_view error) {
        if (self)
            self->OnConversionDataFail(error);
    };
    sdk::AttributionService::InitSDK(Key, "", std::move(listener));
    sdk::AttributionService::StartSDK();
}

void AttributionManager::OnConversionDataSuccess(const std::map<std::string, std::string>& data) {
    engine::Log::Debug("attribution: conversion data with {} values", data.size());
}

void AttributionManager::OnConversionDataFail(std::string_view error) {
    engine::Log::Debug("attribution: no conversion data: {}", error);
}
