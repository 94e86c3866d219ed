// Shows the server's messages one at a time, by raising the events that the root's pop-ups answer,
// and follows the link of a question or promotion that the player says yes to.
#pragma once

#include "engine/Instance.h"
#include "engine/tween/Timer.h"
#include "model/server/ServerMessageStore.h"

#include <any>

namespace zumbary {

class ZumbaryMessageManager final : public Instance<ZumbaryMessageManager>, private Owner {
public:
    // The object on which the events are raised. Their data is a std::string, or an int for the id of
    // a question or promotion.
    static void setEventInstance(DisplayObject& target);

    static void parseMessages(const Json& list) { get().m_store.parseMessages(list); }
    // The id of the next message to show, or -1.
    static int getNextMessage();
    static void showMessage(int id);
    // Null for an id without a message of that kind. Valid until the next list is parsed.
    template <class Record = BasicMessage>
    static const Record* getMessageDetails(int id) {
        return dynamic_cast<const Record*>(get().m_store.getMessageDetails(id));
    }
    static void setShown(int id) { get().m_store.setShown(id); }

private:
    void raise(std::string_view event, std::any data);
    void checkYesNo();
    void follow(const std::string& link);

    ServerMessageStore m_store;
    Ref<DisplayObject> dispatchInstance;
    YesNoMessage currentMessage; // whose answer is awaited
    Timer m_poll{*this, [this] { checkYesNo(); }};
};

} // namespace zumbary
