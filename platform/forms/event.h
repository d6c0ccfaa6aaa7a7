// platform/forms: the synchronous multicast event of the form runtime. Handlers run at once, in
// the order they were connected, inside the call that raises the event; arguments declared as
// references reach the handler as the raiser's own variables (KeyAscii = 0 swallows a key).
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace forms {

template<typename... Arguments>
class Event
{
public:
    using Handler = std::function<void(Arguments...)>;

    Event() = default;
    ~Event() { *alive_ = false; }
    Event(const Event &) = delete;
    Event &operator=(const Event &) = delete;

    // Returns an id for disconnect().
    int connect(Handler handler)
    {
        const int id = ++lastId_;
        handlers_.push_back({id, std::move(handler)});
        return id;
    }
    void disconnect(int id)
    {
        std::erase_if(handlers_, [id](const Entry &e) { return e.id == id; });
    }
    void disconnectAll() { handlers_.clear(); }
    bool hasHandlers() const { return !handlers_.empty(); }

    // Raises the event. A handler may connect or disconnect handlers, yield, or even destroy the
    // object that owns this event: the remaining handlers are then skipped and false comes back,
    // so the raiser knows it must not touch its members any more.
    template<typename... Values>
    bool raise(Values &&...values)
    {
        if (handlers_.empty())
            return true;
        const std::shared_ptr<bool> alive = alive_;
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry &entry : snapshot) {
            entry.handler(values...);
            if (!*alive)
                return false;
        }
        return true;
    }

private:
    struct Entry
    {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace forms
