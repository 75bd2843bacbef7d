#include "printing/layouts/customer/RoomHeader.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/customer/Design.h"
#include "printing/layouts/customer/ItemColumns.h"
#include "printing/layouts/customer/StoneSummary.h"
#include "sales/load/SoldKind.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"

#include <vector>

namespace printing::layouts::customer {

using namespace kit::report;
using M = Member;

namespace {

enum class RoomGroup { ImBudget, ImOrder, Budgets, Orders, Qrt };

RoomGroup roomGroup(Member m)
{
    switch (m) {
    case M::ImBudget: return RoomGroup::ImBudget;
    case M::ImOrder: return RoomGroup::ImOrder;
    case M::QrtBudget:
    case M::QrtOrder: return RoomGroup::Qrt;
    case M::BrenolOrder:
    case M::VsnOrder:
    case M::Lum: return RoomGroup::Orders;
    default: return RoomGroup::Budgets;
    }
}

// The caption of a column, right-aligned over figures.
Spec roomCaption(const char* name, ItemColumn col, const char* text, bool right, double top = 26)
{
    return {Spec::Text, name, col.x, top, col.w, 13, text, 8, kBold | kItalic | (right ? unsigned(kRight) : 0u)};
}

std::vector<Spec> roomHeaderDesign(Member m, double width)
{
    const RoomGroup g = roomGroup(m);
    const ItemColumns col = itemColumns(m);
    if (g == RoomGroup::Qrt) {
        // The room's number before its name, a rule, the captions under it.
        return {
            {Spec::Text, "QRLabel10", 0, 3, 40, 18, nullptr, 12, kBold},
            {Spec::Text, "QRLabel32", 40, 3, 460, 18, nullptr, 12, kBold},
            {Spec::HLine, "", 0, 23, width, 1},
            roomCaption("QRLabel34", col.descricao, "Descrição:", false, 28),
            roomCaption("QRLabel33", col.qtde, "Qtde.:", true, 28),
            roomCaption("QRLabel37", col.comp, "Comp.:", true, 28),
            roomCaption("QRLabel38", col.larg, "Larg.:", true, 28),
            roomCaption("QRLabel69", col.m2, "M2", true, 28),
            roomCaption("QRLabel36", col.unidade, "Und.:", false, 28),
            roomCaption("QRLabel51", col.unitario, "Vl.Unit.", true, 28),
            roomCaption("QRLabel39", col.total, "Vl. Total", true, 28),
        };
    }
    std::vector<Spec> s{{Spec::Text, "QRLabel32", 0, 3, 500, 18, nullptr, 12, kBold | kUnderline}};
    if (info(m).roomTexts)
        s.push_back({Spec::Memo, "QRMemo1", 0, 24, width, 14, nullptr, 8, kStretch | kDisabled});
    const bool orders = g == RoomGroup::Orders;
    if (g == RoomGroup::ImOrder) {
        // "Qtde.:" is switched off in the design; "Qtde" stands over the column.
        s.push_back(roomCaption("QRLabel33", col.qtde, "Qtde.:", true));
        s.back().flags |= kDisabled;
        s.push_back(roomCaption("QRLabel73", col.qtde, "Qtde", true));
    } else {
        s.push_back(roomCaption("QRLabel33", col.qtde, "Qtde.:", true));
    }
    s.push_back(roomCaption("QRLabel34", col.descricao, "Descrição:", false));
    s.push_back(roomCaption("QRLabel35", col.modelo, g == RoomGroup::Budgets ? "Mod." : "Modelo:", false));
    if (g != RoomGroup::ImOrder)
        s.push_back(roomCaption(orders ? "QRLabel67" : "QRLabel69", col.m2, "M2", true));
    s.push_back(roomCaption("QRLabel37", col.comp, "Comp.:", true, orders ? 25 : 26));
    s.push_back(roomCaption("QRLabel38", col.larg, "Larg.:", true));
    s.push_back(roomCaption("QRLabel36", col.unidade, "Und.:", false, orders ? 25 : 26));
    const bool orderPrice = g == RoomGroup::Orders || g == RoomGroup::ImOrder;
    s.push_back(
        roomCaption(orderPrice ? "QRLabel54" : "QRLabel51", col.unitario, orderPrice ? "Vlr.Unit." : "Vl.Unit.", true));
    s.push_back(roomCaption("QRLabel39", col.total, "Vl. Total", true));
    return s;
}

}  // namespace

std::optional<CaptionRow> captionRow(int lines)
{
    static constexpr double kTops[] = {42, 55, 70, 85, 99, 113, 127, 141, 155, 169};
    if (lines < 1 || lines > 10)
        return std::nullopt;
    return CaptionRow{lines == 1 ? 54.0 : 58.0, kTops[lines - 1]};
}

int roomTextLines(const QString& text)
{
    if (text.isEmpty())
        return 0;
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    int n = int(t.count(QLatin1Char('\n'))) + 1;
    if (t.endsWith(QLatin1Char('\n')))
        --n;
    return n;
}

RoomHeader::RoomHeader(CustomerFrame& frame) : f_(frame)
{
    const Member m = f_.member();
    const RoomGroup g = roomGroup(m);
    const double height = g == RoomGroup::Budgets || g == RoomGroup::Qrt ? 49 : 44;
    Band* b = f_.setDetail(&f_.rooms(), height, QStringLiteral("QRBand4"));
    f_.QRBand4 = b;
    buildDesign(*b, roomHeaderDesign(m, f_.width()), f_.face());
    name_ = static_cast<Label*>(b->control(QStringLiteral("QRLabel32")));
    text_ = static_cast<Memo*>(b->control(QStringLiteral("QRMemo1")));
    // The captions are placed under the text by its lines (beforePrint).
    if (text_)
        text_->pushesBelow = false;
    for (const auto& c : b->controls())
        if (auto* l = dynamic_cast<Label*>(c.get()); l && l != name_ && l->name != QLatin1String("QRLabel10"))
            captions_.push_back(c.get());
    // The qrt layouts' room header numbers the rooms and builds their stone
    // summary: a handler of their own.
    if (g == RoomGroup::Qrt)
        b->beforePrint = [this](Band&, bool&) { qrtBeforePrint(); };
    else
        b->beforePrint = [this](Band&, bool&) { beforePrint(); };
}

void RoomHeader::beforePrint()
{
    // 1.
    f_.running.startRoom();
    const QString nome = f_.rooms().value(QStringLiteral("NOME")).toString();
    // 2. The room's text, and the captions under it.
    if (text_) {
        const QVariantMap* row = f_.roomText(nome);
        std::optional<CaptionRow> place;
        if (!row) {
            text_->enabled = false;
            text_->lines.clear();
            place = CaptionRow{44, 26};
        } else {
            const QString t = memoText(row->value(QStringLiteral("TEXTO")));
            text_->enabled = true;
            text_->setText(t);
            place = captionRow(roomTextLines(t));
        }
        // Past ten lines (or an empty text) the height and the row stay as
        // the room before left them.
        if (place) {
            f_.QRBand4->height = place->bandHeight;
            for (Control* c : captions_)
                c->rect.moveTop(place->top);
        }
    }
    // 3.
    name_->caption = nome;
    // 4.
    hideRules();
    // 5. The brenol and vsn budgets; model 7 ignores the box here.
    const Member m = f_.member();
    if ((m == M::BrenolBudget || m == M::VsnBudget) && f_.context().CheckBox49)
        withoutItems();
}

void RoomHeader::withoutItems()
{
    // The item band stays off for the rest of the print.
    f_.QRSubDetail1->enabled = false;
    for (Control* c : captions_)
        c->enabled = false;
    f_.Button1Click();
}

void RoomHeader::qrtBeforePrint()
{
    RunningValues& r = f_.running;
    // 1, 2.
    r.startRoom();
    ++r.roomNumber;
    r.itemNumber = 0;
    // 3, 4. The room's stone starts empty (the footer lists it anew).
    if (StoneSummary* stones = f_.stoneSummary())
        stones->startRoom();
    // 5.
    const QString nome = f_.rooms().value(QStringLiteral("NOME")).toString();
    f_.controlAs<Label>(QStringLiteral("QRLabel10"))->caption = QString::number(r.roomNumber) + QStringLiteral(" - ");
    // 6. The room's text never prints here; without one the band is shorter
    // (and stays so for the rooms after it).
    if (!f_.roomText(nome)) {
        f_.QRBand4->height = 44;
        for (Control* c : captions_)
            c->rect.moveTop(26);
    }
    // 7.
    name_->caption = nome;
    // 8.
    hideRules();
    // 9.
    if (f_.context().CheckBox49) {
        withoutItems();
        return;
    }
    // The room's stone: every raw material of the register among the room's
    // items, by its own square metres (never by the printed lines, which
    // may fold a stone into a service's line or list a set under one name).
    // A product taken out of use keeps no record of its kind in the
    // register: the item's own kind, as sold, says whether it was a stone.
    // A product not found adds nothing, nor does a code that is no whole
    // number (its line prints all the same).
    if (StoneSummary* stones = f_.stoneSummary())
        for (const QVariantMap& i : f_.roomSoldItems()) {
            const QString code = i.value(QStringLiteral("COD_PRODUTO")).toString();
            bool ok = false;
            const int number = code.trimmed().toInt(&ok);
            const CustomerFrame::Product* p = ok ? f_.product(code) : nullptr;
            if (p && sales::catalogueKind(p->linha, i.value(QStringLiteral("LINHA")).toString()) == QLatin1String("1"))
                stones->add(number, p->descricao, i.value(QStringLiteral("QTDE_M2")).toDouble());
        }
}

void RoomHeader::hideRules()
{
    const SalesPrintContext& c = f_.context();
    const auto rule = [this](std::initializer_list<const char*> names, bool ticked) { f_.setEnabled(names, !ticked); };
    switch (roomGroup(f_.member())) {
    case RoomGroup::ImBudget:
    case RoomGroup::Budgets:
    case RoomGroup::Qrt:
        rule({"QRLabel36"}, c.CheckBox12);
        rule({"QRLabel33"}, c.CheckBox11);
        rule({"QRLabel69"}, c.CheckBox20);
        rule({"QRLabel51"}, c.CheckBox10);
        rule({"QRLabel39"}, c.CheckBox19);
        if (f_.hasControl(QStringLiteral("QRLabel35")))
            rule({"QRLabel35"}, !c.CheckBox1);
        // "Medidas" ticked also takes the square metres off; unticked it
        // gives back the measures only (the item band decides the cell).
        if (c.CheckBox9)
            f_.setEnabled({"QRLabel37", "QRLabel38", "QRLabel69", "QRLabel84"}, false);
        else
            f_.setEnabled({"QRLabel37", "QRLabel38"}, true);
        break;
    case RoomGroup::ImOrder:
        rule({"QRLabel36"}, c.CheckBox12);
        rule({"QRLabel54", "QRLabel39"}, c.CheckBox10);
        rule({"QRLabel37", "QRLabel38"}, c.CheckBox9);
        rule({"QRLabel35"}, !c.CheckBox1);
        rule({"QRLabel73"}, c.CheckBox11);
        break;
    case RoomGroup::Orders: {
        // "Não Ocultar Informações no Pedido" keeps every column, captions
        // included (its cells print).
        const bool hide = !c.on1(45);
        rule({"QRLabel36"}, hide && c.CheckBox12);
        rule({"QRLabel37", "QRLabel38"}, hide && c.CheckBox9);
        rule({"QRLabel35"}, !c.CheckBox1);
        rule({"QRLabel67"}, hide && c.CheckBox11);
        break;
    }
    }
}

}  // namespace printing::layouts::customer
