// The card that shows one upgrade in the shop: name, level, description, what the
// next level does and a buy button with the price; an on/off switch for upgrades the
// player may turn off; or, as a teaser, a locked preview of an upgrade that opens
// after more reshapes. It never changes the state: it reports presses and is
// refreshed with the state afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/economy.h"
#include "game/game_state.h"
#include "game/prestige.h"
#include "kit/button.h"
#include "kit/label.h"
#include "kit/lists.h"
#include "kit/panel.h"
#include "kit/rich_text.h"
#include "ui/shop_order.h"

class UpgradeRow : public kit::Panel {
public:
    static constexpr const char* SWITCH_ON = "#5ce07e";
    static constexpr double NAME_MIN_W = 88;
    static constexpr double KNOB_SLIDE_SECONDS = 0.18;
    static constexpr double FLASH_SECONDS = 0.35;
    // Buy button widths: room for "Capped" and for a price such as "12.3K gems".
    static constexpr double COIN_BUY_W = 90;
    static constexpr double GEM_BUY_W = 116;

    static std::unique_ptr<UpgradeRow> create(const UpgradeDef& def);
    static std::unique_ptr<UpgradeRow> create(const PrestigeUpgradeDef& def);
    static std::unique_ptr<UpgradeRow> create_teaser(const UpgradeDef& def);
    static std::unique_ptr<UpgradeRow> create_teaser(const PrestigeUpgradeDef& def);

    const UpgradeDef* coin_def() const { return _coin; }
    const PrestigeUpgradeDef* gem_def() const { return _gem; }
    const std::string& id() const { return _id; }
    RowKind row_kind() const { return _kind; }
    bool teaser() const { return _teaser; }
    std::int64_t unlock_at() const { return _unlock_at; }

    // A teaser never takes the mark.
    void set_new(bool is_new);
    bool is_new() const { return _is_new; }

    // Brings the row up to date with the state; teasers ignore it.
    void refresh(const GameState& state);
    // The purchase flash and a pop of the buy button.
    void celebrate();

    // Each carries the row's id.
    std::function<void(const std::string&)> buy_pressed;
    std::function<void(const std::string&)> hovered;
    std::function<void(const std::string&)> toggle_pressed;

    void update(double dt) override;
    void layout() override;
    // Measured once per change of the row's texts or parts: a page of rows is laid
    // out every frame, and nested lists ask each row for its size many times.
    platform::Vec2 content_min_size() const override;
    double height_for_width(double width) const override;

    // The parts, for the panel's checks and tests.
    kit::Label& name_label() { return *_name; }
    kit::Label& new_tag() { return *_tag; }
    kit::Label& level_label() { return *_level; }
    kit::Label& cap_hint() { return *_cap; }
    kit::Label& desc_label() { return *_desc; }
    kit::RichText& effect_line() { return *_effect; }
    kit::VList& main_column() { return *_main; }
    kit::Button& buy_button() { return *_buy; }
    kit::Button* switch_button() { return _switch; }
    kit::Widget* lock_box() { return _lock_box; }
    bool switch_on() const { return _switch_on; }
    double knob() const { return _knob; }
    // The effect text as composed at the last update ("1.5 / peg -> 2.3 / peg").
    const std::string& effect_sig() const { return _effect_sig; }

private:
    UpgradeRow(const UpgradeDef* coin, const PrestigeUpgradeDef* gem);
    void _build_teaser();
    void _build_switch();
    void _apply_card_style();
    // Something that changes the row's size changed: measure it again.
    void _resized() { invalidate_layout(); }
    void layout_invalidated() override { _measure = {}; }
    bool _pointer_inside();
    void _draw_switch(platform::Canvas& canvas, platform::Rect r) const;
    void _update_switch(const GameState& state, std::int64_t lv);
    void _update_effect(const GameState& state, std::int64_t lv, double cur_max, bool maxed, bool capped,
                        bool one_shot);
    void _update_buy(const GameState& state, std::int64_t lv, bool maxed, bool capped, bool one_shot);

    const UpgradeDef* _coin = nullptr;
    const PrestigeUpgradeDef* _gem = nullptr;
    std::string _id;
    std::string _title;
    RowKind _kind = RowKind::coin;
    bool _teaser = false;
    std::int64_t _unlock_at = 0;
    bool _is_new = false;
    bool _built = false;
    bool _switch_owned = false;
    bool _switch_on = true;
    double _knob = 1;
    double _flash = 0;
    struct Measure {
        const kit::Theme* theme = nullptr;
        std::optional<platform::Vec2> min;
        double width = -1;
        double height = 0;
    };
    mutable Measure _measure;
    std::string _last_effect_key;
    std::string _effect_sig;

    kit::HList* _body = nullptr;
    kit::VList* _main = nullptr;
    kit::Label* _name = nullptr;
    kit::Label* _tag = nullptr;
    kit::Label* _level = nullptr;
    kit::Label* _cap = nullptr;
    kit::Label* _desc = nullptr;
    kit::RichText* _effect = nullptr;
    kit::Button* _buy = nullptr;
    kit::Button* _switch = nullptr;
    kit::Widget* _lock_box = nullptr;
};
