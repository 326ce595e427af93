// The engine's services object: every piece of state the engine keeps beside its scenes, and the game's
// global state that the game hands to it, owned in one place.
//
// A module keeps its state type to itself and reaches its piece through Services::Get().Of<State>(piece);
// the game does the same with Game<State>(). Pieces are made on first use and stay at one address for the
// life of the process. They are torn down in one order, at the end of the process and by Reset(): the
// game's pieces first (the last made first), then the engine's in the reverse of the Piece order, so a
// piece may rely on every piece listed above it while it is torn down.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Services {
public:
    // The engine's pieces, in the order they are built on.
    enum class Piece {
        Platform,     // the platform services installed at boot (folders, links, toasts, quit)
        Preferences,  // the preference store the class-wide preference calls reach
        Time,         // game and real time, time scale, frame count, frame rate
        Input,        // keys pressed this frame, text input
        Events,       // pointer routing: pressed, dragged and selected objects
        TextEntry,    // the focused text field and the text measure
        Resources,    // the asset folder and the caches of sprites, sheets, animations, tables and texts
        Tweens,       // the running tweens and the alpha hooks of fades
        Physics,      // the trigger overlaps of the last frame
        Audio,        // the mixer's voices, listener volume and pause state
        AudioClips,   // the clip cache
        Templates,    // object templates and held activation of new objects
        Count
    };

    static Services& Get();
    ~Services();

    template <class State>
    State& Of(Piece piece) {
        auto& slot = engine_[static_cast<size_t>(piece)];
        if (!slot) slot = std::make_unique<Held<State>>();
        if (slot->type != &typeid(State)) WrongType(piece);
        return static_cast<Held<State>*>(slot.get())->Value();
    }

    // A piece of the game's global state, by its type.
    template <class State>
    State& Game() {
        const void* key = &kKey<State>;
        for (auto& [k, held] : game_)
            if (k == key) return static_cast<Held<State>*>(held.get())->Value();
        game_.emplace_back(key, std::make_unique<Held<State>>());
        return static_cast<Held<State>*>(game_.back().second.get())->Value();
    }

    // Every piece back to how a fresh process has it: all are torn down in the one order, then made
    // again in place, so references to them stay valid. For tests, and between two games in one process.
    void Reset();

private:
    Services() = default;

    struct Holder {
        explicit Holder(const std::type_info* t) : type(t) {}
        virtual ~Holder() = default;
        const std::type_info* type;
        virtual void TearDown() = 0;
        virtual void Remake() = 0;
    };
    template <class State>
    struct Held : Holder {
        Held() : Holder(&typeid(State)) {}
        std::optional<State> value{std::in_place};
        // A piece reached while the teardown has already passed it is made again rather than read dead.
        State& Value() { return value ? *value : value.emplace(); }
        void TearDown() override { value.reset(); }
        void Remake() override { value.emplace(); }
    };
    template <class State>
    static inline const char kKey = 0;

    void TearDownAll();
    // Two modules claim one piece with different state types: a programming error, reported and fatal.
    [[noreturn]] static void WrongType(Piece piece);

    std::array<std::unique_ptr<Holder>, static_cast<size_t>(Piece::Count)> engine_;
    std::vector<std::pair<const void*, std::unique_ptr<Holder>>> game_;
};

}  // namespace engine
