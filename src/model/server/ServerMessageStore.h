// Keeps the server's messages for the run, and the order in which those not yet shown come up.
#pragma once

#include "catalogue/FixedText.h"
#include "model/Json.h"
#include "model/server/ServerMessage.h"

#include <map>
#include <memory>
#include <set>

namespace zumbary {

class ServerMessageStore final {
public:
    static constexpr FixedText MESSAGE_TYPE_STANDARD = "standard";
    static constexpr FixedText MESSAGE_TYPE_YESNO = "yesno";
    static constexpr FixedText MESSAGE_TYPE_BANNER = "banner";
    static constexpr FixedText MESSAGE_TYPE_PROMO = "promo";
    static constexpr int NO_MESSAGE = -1;

    // Replaces all messages. Entries that cannot be read, and those of other types, are skipped.
    void parseMessages(const Json& list);

    // The lowest id not yet shown, or NO_MESSAGE.
    int getNextMessage() const;
    // Null for an id without a message.
    const BasicMessage* getMessageDetails(int id) const;
    // Only the next message can be marked.
    void setShown(int id);

private:
    std::map<int, std::unique_ptr<BasicMessage>> messageContainer;
    std::set<int> messageList;
};

} // namespace zumbary
