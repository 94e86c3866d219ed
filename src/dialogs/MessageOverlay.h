// The pop-up with something to tell: a text, or a picture from the web. Each replaces whatever it showed
// before, and a picture that arrives after it has been closed is dropped.
#pragma once

#include "dialogs/RootOverlay.h"
#include "ui/WebPicture.h"

namespace zumbary {

class MessageOverlay final : public RootOverlay {
public:
    void _buildOverlay(std::string_view title) override;
    void _removeOverlay() override;

    void setMessage(std::string_view text);
    void setBanner(const std::string& address);

private:
    static constexpr int TEXT_ROWS = 8; // A picture gets the tallest frame that fits.

    void determineSizeFactors() override { m_iHeightModifier = TEXT_ROWS; }
    Rect contentArea() const;
    void dropBanner();

    Sprite* m_portrait = nullptr;
    Ref<WebPicture> m_banner;
};

} // namespace zumbary
