// The inbox: the gifts and requests of friends, to accept one by one or all at once, and a welcome note
// until that is dismissed. What accepting does is up to the profile. If honey has completed the
// island, closing has the map rebuilt so that its ceremony plays.
#pragma once

#include "dialogs/Overlay.h"

namespace zumbary {

class GiftItem;
class ScrollContainer;
struct GiftDetails;

class GiftOverlay final : public Overlay {
public:
    void _buildOverlay(std::string_view ref) override;
    void _removeOverlay() override;

private:
    GiftItem& addItem();
    void accept(const GiftDetails& gift);
    void dismissWelcome();
    void acceptAll();
    void testComplete();
    // Forgets the items that are gone, and closes the gaps.
    void stackItems();

    ScrollContainer* giftScroll = nullptr;
    std::vector<Ref<GiftItem>> items;
    bool m_islandCompleted = false;
};

} // namespace zumbary
