// Reports over a form's data set read a copy of its rows: the room-and-item
// skeleton of the budget layouts (the rooms copied from the form's set, each
// room's items a sub-detail filtered from a query of the report's own, the
// room subtotal a sub-detail without rows), and a print in the middle of an
// edit, which leaves the edit, the cursor and the database as they were.
#include "ReportFixtures.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/report/Preview.h"
#include "kit/report/PreviewDialog.h"
#include "kit/report/Report.h"
#include "kit/text/Format.h"

#include <stdexcept>

using namespace kit::report;
using namespace reporttest;

namespace {

class RoomsAndItems : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("create table T_AMB (CODIGO integer not null primary key, NOME varchar(50), USUARIO integer)");
        exec(
            "create table T_ITEM (AMBIENTE varchar(50), COD2 integer, DESCRICAO varchar(60), "
            "TOTAL_VISTA double precision, USUARIO integer)");
        int code = 0;
        for (const auto& [room, user] : {std::pair{"Cozinha", 7}, {"Banheiro", 7}, {"Sala", 7}, {"Cozinha", 8}})
            exec("insert into T_AMB values (:c, :n, :u)", {{"c", ++code}, {"n", room}, {"u", user}});
        const std::tuple<const char*, int, const char*, double, int> items[] = {
            {"Cozinha", 2, "Bancada granito", 1500.0, 7},
            {"Cozinha", 1, "Frontão", 250.5, 7},
            {"Sala", 1, "Soleira", 80.0, 7},
            {"Cozinha", 1, "De outro usuário", 999.0, 8},
        };
        for (const auto& [room, ord, desc, total, user] : items)
            exec("insert into T_ITEM values (:a, :c, :d, :t, :u)",
                 {{"a", room}, {"c", ord}, {"d", desc}, {"t", total}, {"u", user}});
    }

    // The form's list of the user's rooms, by name, editable.
    void openRooms(kit::db::DataSet& rooms)
    {
        rooms.setSql("select * from T_AMB where USUARIO = :u order by NOME");
        rooms.bind("u", 7);
        rooms.setUpdateTable("T_AMB", {"CODIGO"});
        rooms.open();
    }
};

class BudgetSkeleton : public Report {
public:
    BudgetSkeleton(const kit::db::DataSet& rooms, kit::db::Transaction& tr)
        : rooms_(rooms), items_(queryRows(tr, "select * from T_ITEM where USUARIO = :u order by COD2", {{"u", 7}}))
    {
        Band* room = setDetail(&rooms_, 30, "QRBand4");
        room->add<DataText>(QRectF(0, 0, 300, 18), &rooms_, "NOME")->name = "ambiente";
        room->onBeforePrint(this, &BudgetSkeleton::roomBeforePrint);

        items_.setFilter([this](const QVariantMap& item) { return item.value("AMBIENTE") == rooms_.value("nome"); });
        Section& lines = addSubDetail(&items_, 20, "QRSubDetail1");
        lines.detail->add<DataText>(QRectF(10, 0, 300, 16), &items_, "DESCRICAO")->name = "descricao";
        lines.detail->onBeforePrint(this, &BudgetSkeleton::itemBeforePrint);

        Section& subtotal = addSubDetail(nullptr, 20, "QRSubDetail2");
        subtotalLabel_ = subtotal.detail->addLabel(QRectF(300, 0, 200, 16), QString());
        subtotalLabel_->name = "subtotal";
        subtotal.detail->onBeforePrint(this, &BudgetSkeleton::subtotalBeforePrint);
    }

    std::function<void()> onRoom;  // a handler's fault, when a test wants one

private:
    void roomBeforePrint(Band&, bool&)
    {
        roomTotal_ = 0;
        if (onRoom)
            onRoom();
    }
    void itemBeforePrint(Band&, bool&) { roomTotal_ += items_.value("TOTAL_VISTA").toDouble(); }
    void subtotalBeforePrint(Band&, bool&)
    {
        subtotalLabel_->caption = "Sub Total..........: " + kit::text::formatFloat("##########,0.00", roomTotal_);
    }

    DataSetRows rooms_;
    VariantRows items_;
    Label* subtotalLabel_;
    double roomTotal_ = 0;
};

QStringList budgetTexts(const Document& doc)
{
    QStringList out;
    for (const Item& it : doc.pages.value(0).items)
        out << it.text;
    return out;
}

}  // namespace

TEST_F(RoomsAndItems, EachRoomPrintsItsOwnItemsAndSubtotalEvenWithoutItems)
{
    kit::db::Transaction tr(db());
    kit::db::DataSet rooms(tr);
    openRooms(rooms);

    BudgetSkeleton layout(rooms, tr);
    const Document doc = layout.generate();
    EXPECT_EQ(budgetTexts(doc),
              (QStringList{"Banheiro", "Sub Total..........: 0,00", "Cozinha", "Frontão", "Bancada granito",
                           "Sub Total..........: 1.750,50", "Sala", "Soleira", "Sub Total..........: 80,00"}));
    // A second pass over the same rows prints the same.
    EXPECT_EQ(layout.generate().dump(), doc.dump());
}

// The user is changing the second room when the report runs: it prints the
// name as typed, and the room is still being edited, on the same row, with
// nothing written; cancelling brings the stored name back.
TEST_F(RoomsAndItems, PrintingDuringAnEditLeavesTheEditPendingAndWritesNothing)
{
    kit::db::Transaction tr(db());
    kit::db::DataSet rooms(tr);
    openRooms(rooms);
    int scrolls = 0;
    QObject::connect(&rooms, &kit::db::DataSet::scrolled, [&] { ++scrolls; });
    rooms.moveTo(1);
    scrolls = 0;
    rooms.edit();
    rooms.setValue("NOME", "Copa");

    BudgetSkeleton layout(rooms, tr);
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& f) {
        EXPECT_EQ(budgetTexts(static_cast<PreviewDialog&>(f).document()).mid(2, 2),
                  (QStringList{"Copa", "Sub Total..........: 0,00"}));
        f.accept();
    });
    EXPECT_TRUE(preview(layout));

    EXPECT_EQ(rooms.state(), kit::db::DataSet::State::Edit);
    EXPECT_EQ(rooms.recNo(), 1);
    EXPECT_EQ(scrolls, 0);
    // Not even the form's own transaction holds a change.
    EXPECT_EQ(kit::db::scalar(tr, "select NOME from T_AMB where CODIGO = 1").toString(), "Cozinha");
    rooms.cancel();
    EXPECT_EQ(rooms.value("NOME").toString(), "Cozinha");
}

// A fault while the pages are made (a database error, any other error, a
// field the rows lack) is shown with its message; no preview opens, and the
// form's edit stays as it was.
TEST_F(RoomsAndItems, AnErrorWhilePrintingIsShownAndChangesNothing)
{
    kit::db::Transaction tr(db());
    kit::db::DataSet rooms(tr);
    openRooms(rooms);
    rooms.moveTo(2);
    rooms.edit();
    rooms.setValue("NOME", "Varanda");

    const std::pair<const char*, std::function<void(BudgetSkeleton&)>> faults[] = {
        {"Registro em uso por outro usuário.",
         [](BudgetSkeleton& l) { l.onRoom = [] { throw kit::db::DbError("Registro em uso por outro usuário."); }; }},
        {"Falhou ao montar a página.",
         [](BudgetSkeleton& l) { l.onRoom = [] { throw std::runtime_error("Falhou ao montar a página."); }; }},
        {"Campo 'METRAGEM' não encontrado.",
         [&rooms](BudgetSkeleton& l) { l.onRoom = [&rooms] { (void)DataSetRows(rooms).value(0, "METRAGEM"); }; }},
    };
    for (const auto& [message, fault] : faults) {
        SCOPED_TRACE(message);
        BudgetSkeleton layout(rooms, tr);
        fault(layout);
        testsupport::ScriptedPromptsGuard prompts;
        testsupport::ScriptedModalsGuard forms;
        prompts->expectError(QString::fromUtf8(message));
        EXPECT_FALSE(preview(layout));
        EXPECT_EQ(rooms.state(), kit::db::DataSet::State::Edit);
        EXPECT_EQ(rooms.recNo(), 2);
        EXPECT_EQ(rooms.value("NOME").toString(), "Varanda");
    }
    EXPECT_EQ(kit::db::scalar(tr, "select NOME from T_AMB where CODIGO = 3").toString(), "Sala");
}
