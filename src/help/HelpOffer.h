#pragma once

class SettingsStore;

// The offer of the help at the first start: made once, in the user's settings, and never again,
// whether it was taken or turned down. Without a settings file it is not made.
class HelpOffer {
public:
    explicit HelpOffer(SettingsStore *settings);

    // Whether the offer is to be made at this start; asking makes it: the next start is told no.
    bool Make();

private:
    SettingsStore *Settings;
};
