#pragma once

#include <optional>

#include "engine/core/Global.h"
#include "src/manager/datamanager/EditionIdentity.h"
#include "src/manager/datamanager/GameListStore.h"
#include "src/manager/datamanager/HeldValuesStore.h"
#include "src/manager/datamanager/LocalSettingsStore.h"
#include "src/manager/datamanager/PlayerStore.h"
#include "src/manager/datamanager/ServerConfigStore.h"

// What the app knows about the player and the running session: the player
// record, the server configuration with its feature flags, the local
// settings and stored tables, the game list, the edition and the small held
// values. Every other subsystem reads it. Each group of operations lives in
// one of the bases; this class adds the start step and the two wipes.
class DataManager final : public PlayerStore,
                          public ServerConfigStore,
                          public LocalSettingsStore,
                          public GameListStore,
                          public EditionIdentity,
                          public HeldValuesStore {
public:
    DataManager();
    ~DataManager();

    // The load-time work: reads the local and asset settings files.
    void init();

    // Unsets every field (player, configuration and revision, country code,
    // game list and free spins, held values) and tells the scrapbook events,
    // the league and the calendar to forget theirs. The settings, the
    // real-money balance, the server-time offset, the additional
    // configuration, the notification list, the counts, the last screen and
    // the advertising id stay.
    void resetData();

    // The logout step. With clearSession (the default) the "session" and
    // "autologin" tables go with their credential entries and the Facebook
    // token is forgotten; "pushnotification" always goes; then the offer
    // notice, the notification list and daily-bonus record, the road to
    // vegas, the league and the top bar are reset. What is in memory of the
    // player stays.
    void clear(std::optional<bool> clearSession = std::nullopt);
};

extern engine::Global<DataManager> dataManager;
