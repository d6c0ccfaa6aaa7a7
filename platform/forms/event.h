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
    ~Event()
    {
        *alive_ = false;
        disconnectAll();
    }
    Event(const Event &) = delete;
    Event &operator=(const Event &) = delete;

    // Returns an id for disconnect().
    int connect(Handler handler)
    {
        const int id = ++lastId_;
        handlers_.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return id;
    }
    // Takes effect at once: a handler disconnected while the event is being raised (by itself
    // or by an earlier handler, for example by deleting the object the handler belongs to)
    // does not run in that raise any more.
    void disconnect(int id)
    {
        std::erase_if(handlers_, [id](const std::shared_ptr<Entry> &entry) {
            if (entry->id != id)
                return false;
            entry->connected = false;
            return true;
        });
    }
    void disconnectAll()
    {
        for (const std::shared_ptr<Entry> &entry : handlers_)
            entry->connected = false;
        handlers_.clear();
    }
    bool hasHandlers() const { return !handlers_.empty(); }

    // Raises the event for the handlers connected when it starts. A handler may connect or
    // disconnect handlers, yield, or even destroy the object that owns this event: the
    // remaining handlers are then skipped and false comes back, so the raiser knows it must not
    // touch its members any more.
    template<typename... Values>
    bool raise(Values &&...values)
    {
        if (handlers_.empty())
            return true;
        const std::shared_ptr<bool> alive = alive_;
        // Entries are shared with the snapshot, so a handler that disconnects itself (and with
        // it the function it is running) stays alive until it returns.
        const std::vector<std::shared_ptr<Entry>> snapshot = handlers_;
        for (const std::shared_ptr<Entry> &entry : snapshot) {
            if (!entry->connected)
                continue;
            entry->handler(values...);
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
        bool connected;
    };
    std::vector<std::shared_ptr<Entry>> handlers_;
    int lastId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace forms
