// The platform as the balance bot sees it: a clock the bot moves itself, a save
// kept in memory, and dialogs the bot answers by pressing a button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/rng.h"
#include "main/core/date_text.h"
#include "main/core/presentation.h"
#include "main/core/services.h"

namespace Play {

// Wall clock and ticks follow the bot's own time; the unseeded random source is a
// seeded one, so a brand-new game's board seed comes from the bot's seed.
class BotSystem final : public Ports::SystemPort {
public:
    static constexpr double EPOCH_MS = 1.7e12;

    explicit BotSystem(std::int64_t seed) : _rng(seed) {}
    double now_ms() override { return EPOCH_MS + seconds * 1000.0; }
    double ticks_ms() override { return seconds * 1000.0; }
    std::tm local_time(double epoch_ms) override { return utc_time(epoch_ms); }  // the bot plays in UTC
    double random_unit() override { return _rng.next(); }

    double seconds = 0;  // bot time since the game started, away time included

private:
    Rng _rng;
};

// Nothing is loaded, so the game starts fresh; saves go nowhere.
class BotStorage final : public Ports::StoragePort {
public:
    Save::LoadedSave load_save() override { return {}; }
    bool write_save(const GameState&) override { return true; }
    bool keep_before_import(const GameState&) override { return true; }
    bool vault_seen() override { return _vault_seen; }
    void mark_vault_seen() override { _vault_seen = true; }
    void forget_vault_seen() override { _vault_seen = false; }

private:
    bool _vault_seen = false;
};

// Holds the open dialog until the bot presses one of its buttons.
class BotDialogs final : public Ports::DialogsPort {
public:
    bool is_open() const override { return _open || ending_open; }
    void open_modal(const std::string& title, const std::string&, std::vector<Ports::DialogButton> buttons) override;
    void open_ending(const std::vector<Ports::EndingRow>&, bool) override { ending_open = true; }
    void close_ending() override { ending_open = false; }

    const std::string& title() const { return _title; }
    // Closes the open dialog through the button of that label and runs its action;
    // false when no dialog is open or it has no such button.
    bool press(const std::string& label);

    bool ending_open = false;

private:
    bool _open = false;
    std::string _title;
    std::vector<Ports::DialogButton> _buttons;
};

}  // namespace Play
