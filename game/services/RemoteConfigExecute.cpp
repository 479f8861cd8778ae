#include "game/services/RemoteConfigExecute.h"

engine::Event<int>& RemoteConfigExecute::OnTimeCappingInter() {
    static engine::Event<int> event;
    return event;
}
