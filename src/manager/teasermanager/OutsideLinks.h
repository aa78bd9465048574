#pragma once

// The teaser actions that send the player out of the app; the hosts and
// link schemes are build settings (appConfig).

// The app's store page: the store sheet on iOS, the store listing on
// Android with the Google store, the Amazon store's app link with Amazon;
// nothing elsewhere.
void openStorePage();
// The Facebook group of the player's country (server configuration
// `facebookFanPage`): in the Facebook app when the system can open its link,
// else on Facebook's mobile web site; nothing without a group.
void openFacebookFanPage();
