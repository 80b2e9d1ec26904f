/*
 * Builds the card of one coin or gem upgrade and keeps it in step with the game state. refresh()
 * works out the level and its limits once, then passes them to the helpers for the switch, the
 * effect line and the buy button. Presses leave through callbacks the owner sets, so the row
 * itself never changes the game. update() runs what depends on time or the pointer: the knob, the
 * flash and the end of the "NEW" mark. A teaser is an ordinary row with most parts hidden, and
 * refresh() skips it.
 */
#include "ui/upgrade_row.h"

#include <algorithm>
#include <cmath>

#include "game/game_bridge.h"
#include "kit/root.h"
#include "kit/simple_widgets.h"
#include "ui/row_title.h"
#include "ui/shop_icons.h"
#include "ui/shop_widgets.h"
#include "ui/ui_theme.h"

using namespace ShopWidgets;

namespace {

// The cast drops any fraction and needs a finite value, so refresh() handles an infinite maximum
// before calling this.
std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }

// Effect texts are plain; a bracket would open a tag, so it is shown as a paren.
std::string plain(std::string text) {
    std::replace(text.begin(), text.end(), '[', '(');
    return text;
}

}  // namespace

// Exactly one of coin and gem must be set, as the create() functions ensure. The row stores the
// pointer, not a copy, so the definition must outlive it. An upgrade without a name shows its id.
UpgradeRow::UpgradeRow(const UpgradeDef* coin, const PrestigeUpgradeDef* gem)
    : kit::Panel("Card"), _coin(coin), _gem(gem) {
    _kind = gem ? RowKind::gem : RowKind::coin;
    _id = coin ? coin->id : gem->id;
    const std::string& name = coin ? coin->name : gem->name;
    _title = name.empty() ? _id : name;
    const std::string& desc = coin ? coin->desc : gem->desc;

    _body = &add<kit::HList>();
    _body->separation = 8;
    _main = &_body->add<kit::VList>();
    _main->expand_h = true;
    _main->separation = 3;
    auto& title = _main->add<RowTitle>();
    _name = &title.add<kit::Label>(_title);
    _name->wrap = true;
    _name->font_override = UiTheme::font(600);
    _name->size_override = 16;
    _tag = &title.add<kit::Label>("NEW", "NewTag");
    _tag->visible = false;
    _level = &title.add<kit::Label>("", "DimLabel");
    _cap = &title.add<kit::Label>("", "DimLabel");
    _cap->color_override = UiTheme::ORANGE;
    _cap->size_override = 12;
    _cap->visible = false;
    _desc = &_main->add<kit::Label>(desc, "DimLabel");
    _desc->wrap = true;
    _effect = &_main->add<kit::RichText>();
    // The key must match the [img]arrow[/img] tag written by _update_effect().
    _effect->pictures.emplace("arrow", ShopIcons::arrow());
    _effect->visible = false;
    _buy = &_body->add<kit::Button>("", _kind == RowKind::gem ? "GemButton" : "BuyButton");
    // One width for every price of a kind, so the buttons of a page stand in one
    // column and a price that grows by a digit moves nothing.
    _buy->min_size = {_kind == RowKind::gem ? GEM_BUY_W : COIN_BUY_W, 44};
    _buy->align_v = kit::Align::center;
    _buy->keyboard_reachable("buy:" + _id);
    _buy->on_pressed = [this] {
        // The mark goes first, so the card is no longer new when the owner's callback runs.
        set_new(false);
        if (buy_pressed) buy_pressed(_id);
    };
    if (_kind == RowKind::coin && GameBridge::is_toggleable(_id)) _build_switch();
    _apply_card_style();
}

std::unique_ptr<UpgradeRow> UpgradeRow::create(const UpgradeDef& def) {
    return std::unique_ptr<UpgradeRow>(new UpgradeRow(&def, nullptr));
}

std::unique_ptr<UpgradeRow> UpgradeRow::create(const PrestigeUpgradeDef& def) {
    return std::unique_ptr<UpgradeRow>(new UpgradeRow(nullptr, &def));
}

std::unique_ptr<UpgradeRow> UpgradeRow::create_teaser(const UpgradeDef& def) {
    auto row = create(def);
    // _build_teaser() writes this number into its label and tooltip, so it has to be set before
    // that call.
    row->_unlock_at = GameBridge::min_prestige(def);
    row->_build_teaser();
    return row;
}

std::unique_ptr<UpgradeRow> UpgradeRow::create_teaser(const PrestigeUpgradeDef& def) {
    auto row = create(def);
    row->_unlock_at = GameBridge::min_prestige(def);
    row->_build_teaser();
    return row;
}

// Hides the normal parts instead of removing them, since the row's pointers to them stay in use.
// _teaser is set first because _apply_card_style() reads it.
void UpgradeRow::_build_teaser() {
    _teaser = true;
    _is_new = false;
    for (kit::Widget* w : std::initializer_list<kit::Widget*>{_tag, _level, _cap, _effect, _buy}) w->visible = false;
    _buy->disabled = true;
    if (_switch) _switch->visible = false;
    mouse_filter = kit::MouseFilter::pass;
    auto& box = _body->add<kit::HList>();
    box.pack = kit::Align::end;
    box.separation = 6;
    box.align_v = kit::Align::center;
    box.min_size = {96, 44};
    box.mouse_filter = kit::MouseFilter::ignore;
    auto& pic = box.add<kit::PictureBox>(ShopIcons::padlock());
    pic.align_v = kit::Align::center;
    auto& text = box.add<kit::Label>("Unlocks at\nreshape #" + std::to_string(_unlock_at), "DimLabel");
    text.align = kit::TextAlign::right;
    text.align_v = kit::Align::center;
    _lock_box = &box;
    tooltip = "Reshape the board " + GameBridge::counted(std::to_string(_unlock_at), "time") + " to unlock";
    opacity = 0.55;
    _resized();
    _apply_card_style();
}

void UpgradeRow::_build_switch() {
    _switch = &_body->add<kit::Button>("", "UpgradeSwitch");
    // Index 1 lies between the text column at 0 and the buy button, which was added earlier.
    _body->move_child(*_switch, 1);
    _switch->min_size = {56, 44};
    _switch->align_v = kit::Align::center;
    _switch->keyboard_reachable("switch:" + _id);
    _switch->tooltip = _title + " on or off";
    // Stays hidden until _update_switch() sees a level of at least 1.
    _switch->visible = false;
    _switch->custom_draw = [this](platform::Canvas& c, platform::Rect r, kit::ButtonState) { _draw_switch(c, r); };
    _switch->on_pressed = [this] {
        set_new(false);
        if (toggle_pressed) toggle_pressed(_id);
    };
}

// A teaser never becomes new. The style is applied even when the tag does not change, and a
// running flash still takes precedence over the gold border.
void UpgradeRow::set_new(bool is_new) {
    _is_new = is_new && !_teaser;
    if (set_visible(*_tag, _is_new)) _resized();
    _apply_card_style();
}

void UpgradeRow::_apply_card_style() {
    // The first match wins: teaser, flash, new, plain. A card that is both flashing and new turns
    // gold only after the flash.
    const char* style = _teaser ? "Card" : _flash > 0 ? "CardFlash" : _is_new ? "CardNew" : "Card";
    if (set_variation(*this, style)) _resized();
}

// Measuring the children is repeated only when no result is stored or the row has come under
// another theme. A theme change clears the stored height as well, since both come from the same
// fonts and boxes.
platform::Vec2 UpgradeRow::content_min_size() const {
    const kit::Theme* th = &theme();
    if (!_measure.min || _measure.theme != th) {
        _measure = {};
        _measure.theme = th;
        _measure.min = kit::Panel::content_min_size();
    }
    return *_measure.min;
}

// Remembers the height for the latest width only: asking for 300, 300 and 280 measures twice. The
// stored minimum size survives a change of width.
double UpgradeRow::height_for_width(double width) const {
    const kit::Theme* th = &theme();
    if (_measure.theme != th) _measure = {};
    _measure.theme = th;
    if (_measure.width != width) {
        _measure.width = width;
        _measure.height = kit::Panel::height_for_width(width);
    }
    return _measure.height;
}

void UpgradeRow::layout() {
    // Runs once, at the first layout. A short name reserves just its own width, rounded up so that
    // a fraction of a pixel cannot wrap it; a long one reserves NAME_MIN_W and may wrap. An empty
    // measurement also falls back to NAME_MIN_W.
    if (!_built) {
        _built = true;
        const platform::Font f = _name->font();
        const double w = std::ceil(f.width(_title, _name->font_size()));
        _name->min_size.x = w > 0 ? std::min(w, NAME_MIN_W) : NAME_MIN_W;
        _resized();
    }
    kit::Panel::layout();
}

bool UpgradeRow::_pointer_inside() {
    kit::Root* r = root();
    // Climbs from the hovered widget, so pointing at the buy button or a label counts as pointing
    // at the row. Without a root the loop does not start.
    for (kit::Widget* w = r ? r->hovered_widget() : nullptr; w; w = w->parent()) {
        if (w == this) return true;
    }
    return false;
}

void UpgradeRow::update(double dt) {
    if (_is_new && _pointer_inside()) {
        set_new(false);
        // The shop panel's handler erases the id from its set of marks, so a row built later for
        // the same upgrade does not start as new.
        if (hovered) hovered(_id);
    }
    if (_switch && _switch->visible) {
        const double target = _switch_on ? 1 : 0;
        if (std::fabs(_knob - target) > 0.001) {
            const double step = dt / KNOB_SLIDE_SECONDS;
            // The clamp stops the knob at its target: at 0.9 with a step of 0.2 it ends at 1, not
            // 1.1.
            _knob = _knob < target ? std::min(target, _knob + step) : std::max(target, _knob - step);
        }
    }
    if (_flash > 0) {
        _flash -= dt;
        // The flash has just run out, so the card returns to its new or plain style.
        if (_flash <= 0) _apply_card_style();
    }
}

void UpgradeRow::celebrate() {
    // Must be set before the style is chosen, as a positive _flash is what selects CardFlash.
    _flash = FLASH_SECONDS;
    _apply_card_style();
    pop(*_buy, 1.12);
}

// Draws from back to front: glow, track, knob, caption. Colours and caption follow _switch_on at
// once, while the knob's position follows the sliding _knob, its centre going from 12 to 36 pixels
// into the track.
void UpgradeRow::_draw_switch(platform::Canvas& canvas, platform::Rect r) const {
    using platform::hex;
    using platform::with_alpha;
    const platform::Color on_col = hex(SWITCH_ON);
    const platform::Rect track{r.x + (r.w - 50) / 2, r.y + (r.h - 26) / 2, 50, 26};
    if (_switch_on) {
        canvas.fill_rounded_rect({track.x - 4, track.y - 4, track.w + 8, track.h + 8}, 17, with_alpha(on_col, 0.18));
    }
    kit::StyleBox b;
    b.radius = 13;
    b.border_w = 1;
    b.bg = _switch_on ? with_alpha(on_col, 0.9) : platform::rgb255(43, 58, 85, 0.9);
    b.border = _switch_on ? on_col : platform::rgb255(140, 160, 255, 0.22);
    b.draw(canvas, track);
    const platform::Vec2 knob{track.x + 3 + 9 + 24 * _knob, track.y + 13};
    canvas.fill_circle(knob, 9, _switch_on ? platform::WHITE : hex("#8d97c4"));
    const platform::Font& f = UiTheme::font(700);
    const std::string caption = _switch_on ? "On" : "Off";
    // Shifts the baseline below the track's middle by half of ascent minus descent, which centres
    // the caption vertically.
    const double base = track.y + 13 + (f.ascent(11) - f.descent(11)) / 2;
    const double x = _switch_on ? track.x + 8 : track.x + track.w - 7 - f.width(caption, 11);
    canvas.text(f, 11, caption, {x, base}, _switch_on ? hex("#06280f") : UiTheme::TEXT_DIM);
}

void UpgradeRow::refresh(const GameState& state) {
    if (_teaser) return;
    namespace GB = GameBridge;
    const std::int64_t lv = _kind == RowKind::gem ? GB::prestige_level(state, _id) : GB::level(state, _id);
    // hard_max is the limit from the definition, cur_max the one that applies in this state; for
    // gem upgrades they are equal.
    const double hard_max = _coin ? GB::def_max_level(*_coin) : GB::def_max_level(*_gem);
    const double cur_max = _coin ? GB::max_level_at(*_coin, state) : hard_max;
    const bool maxed = static_cast<double>(lv) >= cur_max;
    const bool capped = _coin && GB::is_capped(*_coin, state, static_cast<double>(lv));
    // Judged by the definition's limit, so an upgrade whose current limit merely happens to be 1
    // still reads "Lv 1/1" and not "Owned".
    const bool one_shot = hard_max == 1;

    std::string level_text;
    if (one_shot) {
        level_text = lv >= 1 ? "Owned" : "";
    } else if (std::isinf(cur_max)) {
        level_text = "Lv " + std::to_string(lv);
    } else {
        level_text = "Lv " + std::to_string(lv) + "/" + whole(cur_max);
    }
    bool resized = set_text(*_level, level_text);
    // The |= makes every writer run. With || the first change would skip the remaining updates.
    resized |= set_visible(*_level, !level_text.empty());
    if (capped) resized |= set_text(*_cap, "+" + std::to_string(GB::cap_per_reshape(*_coin)) + " per reshape");
    resized |= set_visible(*_cap, capped);
    if (resized) _resized();

    // Has to run before the dimming below, which reads the _switch_owned it sets.
    _update_switch(state, lv);
    const bool dim_rest = maxed && _switch_owned;
    // A maxed row with a switch dims only its text and buy button, so the switch, still usable,
    // stays bright. Other maxed rows fade as a whole.
    opacity = dim_rest ? 1 : maxed ? 0.72 : 1;
    _main->opacity = dim_rest ? 0.6 : 1;
    _buy->opacity = dim_rest ? 0.6 : 1;

    if (_kind == RowKind::coin) {
        _update_effect(state, lv, cur_max, maxed, capped, one_shot);
    } else {
        if (set_visible(*_effect, false)) _resized();
    }
    _update_buy(state, lv, maxed, capped, one_shot);
}

void UpgradeRow::_update_switch(const GameState& state, std::int64_t lv) {
    if (!_switch) return;
    const bool owned = lv >= 1;
    const bool on = GameBridge::toggle_on(state, _id);
    if (on != _switch_on) {
        _switch_on = on;
        // Before the first layout, or while the upgrade is not owned, the knob jumps to its side;
        // later changes leave it to update() to slide.
        if (!_built || !owned) _knob = on ? 1 : 0;
    }
    _switch_owned = owned;
    if (set_visible(*_switch, owned)) _resized();
    const std::string tip = _title + ": " + (on ? "On" : "Off") + " (click to turn " + (on ? "off" : "on") + ")";
    set_tooltip(*_switch, tip);
    _effect->opacity = owned && !on ? 0.5 : 1;
}

void UpgradeRow::_update_effect(const GameState& state, std::int64_t lv, double cur_max, bool maxed, bool capped,
                                bool one_shot) {
    // The key holds what the texts are rebuilt for: level, current limit, cap and number notation.
    // If the effect text comes to depend on anything else, that must join the key or the line goes
    // stale.
    const std::string key = std::to_string(lv) + "|" + std::to_string(cur_max) + "|" + (capped ? "1" : "0") + "|" +
                            std::to_string(static_cast<int>(state.settings.notation));
    if (key == _last_effect_key) return;
    _last_effect_key = key;
    const std::string now = plain(GameBridge::effect_text(state, *_coin, static_cast<double>(lv)));
    const std::string next = maxed ? "" : plain(GameBridge::effect_text(state, *_coin, static_cast<double>(lv + 1)));
    const char* end_word = capped ? "capped" : "max";
    std::string sig;
    std::string markup;
    if (!next.empty()) {
        sig = now + " -> " + next;
        markup = now + " [img]arrow[/img] [color=#5ce07e]" + next + "[/color]";
    } else if (maxed && !now.empty()) {
        sig = now + " (" + end_word + ")";
        markup = now + " [color=#9aa6d6](" + end_word + ")[/color]";
    } else {
        sig = now;
        markup = now;
    }
    // Different keys can give the same text, and then the markup and the layout are left alone.
    if (sig != _effect_sig) {
        _effect_sig = sig;
        _effect->set_markup("[font_size=14]" + markup + "[/font_size]");
        _resized();
    }
    // A bought one-shot needs no effect line with "(max)", as its level label and button already
    // say "Owned".
    if (set_visible(*_effect, !sig.empty() && !(maxed && (now.empty() || one_shot)))) _resized();
}

void UpgradeRow::_update_buy(const GameState& state, std::int64_t lv, bool maxed, bool capped, bool one_shot) {
    namespace GB = GameBridge;
    std::string text;
    // Disabled unless a price branch finds the purchase affordable, so capped and maxed rows stay
    // off.
    bool off = true;
    std::string tip;
    // Tested before maxed, because a capped row has also reached its current limit and would
    // otherwise read "MAX".
    if (capped) {
        text = "Capped";
        tip = "Level cap reached: reshape the board to raise it by " + std::to_string(GB::cap_per_reshape(*_coin));
    } else if (maxed) {
        text = one_shot ? "Owned" : "MAX";
    } else if (_kind == RowKind::gem) {
        const double price = GB::prestige_cost(*_gem, lv);
        text = GB::counted(GB::fmt(state, price), "gem");
        off = state.wallet.gems < price;
    } else {
        const BuyAmount amount = state.settings.buy_amount;
        const Economy::BulkPrice bulk = GB::bulk_price(state, _id, amount);
        text = GB::fmt(state, bulk.price);
        // Beyond one level the button says how many the press buys; Max out of reach
        // shows the next level's price alone, as a single level always has.
        const bool counted = amount == BuyAmount::ten || (amount == BuyAmount::max && bulk.affordable);
        if (counted) text += "\n×" + std::to_string(bulk.levels);
        off = !bulk.affordable;
    }
    if (set_text(*_buy, text)) _resized();
    set_disabled(*_buy, off);
    // An empty tip is written too, which clears the cap message once a reshape has raised the
    // limit.
    set_tooltip(*_buy, tip);
}
