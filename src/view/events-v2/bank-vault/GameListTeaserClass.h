#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/ImageTeaser.h"

class TeaserClassRegistry;

// The vault's cell of the games list (its own teasers and the raffle-day
// pseudo events): the teaser picture and, in the prize version, the time of
// today's raffle, written once.
class BankVaultGameListTeaser : public ImageTeaser {
public:
    static constexpr const char* kModule = "src.view.events-v2.bank-vault.GameListTeaserClass";
    static constexpr const char* kFolder = "bank-vault";
    using ImageTeaser::ImageTeaser;

    // Empty in the chips version.
    std::string raffleTimeText() const;

protected:
    void drawExtras(engine::Group& content) override;

private:
    std::shared_ptr<kit::TextObject> raffleTime_;
};

// The games-list teaser, the in-game teaser and the flag under the folder
// "bank-vault".
void registerBankVaultTeasers(TeaserClassRegistry& registry);
