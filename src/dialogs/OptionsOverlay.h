// The map's options: sound, music, the control scheme, the store's review page and the social account,
// with the help and the credits on pages of their own. Every change is saved at once.
#pragma once

#include "dialogs/Overlay.h"
#include "dialogs/SocialConnect.h"

namespace zumbary {

class ScrollContainer;

class OptionsOverlay final : public Overlay {
public:
    void _buildOverlay(std::string_view ref) override;
    void _showOverlay() override;

private:
    void addSwitches();
    // Returns the switch's tick.
    Image& addSwitch(std::string_view picture, int column, int row, void (*flip)());
    void addButtons();
    Sprite& addTextPage(void (*write)(ScrollContainer&));

    void showPage(const Sprite& page, std::string_view title);
    void showSwitches();
    void showLinked(bool linked);
    void connect();

    Sprite* m_optionsPage = nullptr;
    Sprite* m_helpPage = nullptr;
    Sprite* m_creditsPage = nullptr;
    Image* m_effectsMark = nullptr;
    Image* m_musicMark = nullptr;
    Image* m_aimMark = nullptr;
    Image* m_tapMark = nullptr;
    Button* m_backButton = nullptr;
    Button* m_connectButton = nullptr;
    Button* m_logOutButton = nullptr;
    SocialConnect m_connect{*this,
                            [this](SocialConnect::Result result) { showLinked(SocialConnect::isLinked(result)); }};
};

} // namespace zumbary
