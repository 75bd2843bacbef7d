// The room-and-item skeleton of the budget layouts over real data sets: the
// rooms are the report's rows, each room's items a sub-detail linked to it,
// and the room subtotal a sub-detail without rows, once per room.
#include "ReportFixtures.h"
#include "support/DbFixture.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/report/Report.h"
#include "kit/text/Format.h"

using namespace kit::report;
using namespace reporttest;

namespace {

class RoomsAndItems : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("create table T_AMB (NOME varchar(50), USUARIO integer)");
        exec(
            "create table T_ITEM (AMBIENTE varchar(50), COD2 integer, DESCRICAO varchar(60), "
            "TOTAL_VISTA double precision, USUARIO integer)");
        for (const auto& [room, user] : {std::pair{"Cozinha", 7}, {"Banheiro", 7}, {"Sala", 7}, {"Cozinha", 8}})
            exec("insert into T_AMB values (:n, :u)", {{"n", room}, {"u", user}});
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
};

class BudgetSkeleton : public Report {
public:
    BudgetSkeleton(kit::db::DataSet& rooms, kit::db::DataSet& items) : rooms_(rooms), items_(items)
    {
        Band* room = setDetail(&rooms_, 30, "QRBand4");
        room->add<DataText>(QRectF(0, 0, 300, 18), &rooms_, "NOME")->name = "ambiente";
        room->onBeforePrint(this, &BudgetSkeleton::roomBeforePrint);

        Section& lines = addSubDetail(&items_, 20, "QRSubDetail1");
        lines.detail->add<DataText>(QRectF(10, 0, 300, 16), &items_, "DESCRICAO")->name = "descricao";
        lines.detail->onBeforePrint(this, &BudgetSkeleton::itemBeforePrint);

        Section& subtotal = addSubDetail(nullptr, 20, "QRSubDetail2");
        subtotalLabel_ = subtotal.detail->addLabel(QRectF(300, 0, 200, 16), QString());
        subtotalLabel_->name = "subtotal";
        subtotal.detail->onBeforePrint(this, &BudgetSkeleton::subtotalBeforePrint);
    }

private:
    void roomBeforePrint(Band&, bool&) { roomTotal_ = 0; }
    void itemBeforePrint(Band&, bool&) { roomTotal_ += items_.value("TOTAL_VISTA").toDouble(); }
    void subtotalBeforePrint(Band&, bool&)
    {
        subtotalLabel_->caption = "Sub Total..........: " + kit::text::formatFloat("##########,0.00", roomTotal_);
    }

    DataSetRows rooms_;
    DataSetRows items_;
    Label* subtotalLabel_;
    double roomTotal_ = 0;
};

}  // namespace

TEST_F(RoomsAndItems, EachRoomPrintsItsOwnItemsAndSubtotalEvenWithoutItems)
{
    kit::db::Transaction tr(db());
    kit::db::DataSet rooms(tr);
    rooms.setSql("select * from T_AMB where USUARIO = :u order by NOME");
    rooms.bind("u", 7);
    kit::db::DataSet items(tr);
    items.setSql("select * from T_ITEM where AMBIENTE = :NOME and USUARIO = :u order by COD2");
    items.bind("u", 7);
    items.setMaster(&rooms, {{"NOME", "NOME"}});
    rooms.open();
    items.open();

    BudgetSkeleton layout(rooms, items);
    const Document doc = layout.generate();
    QStringList printed;
    for (const Item& it : doc.pages[0].items)
        printed << it.text;
    EXPECT_EQ(printed, (QStringList{"Banheiro", "Sub Total..........: 0,00", "Cozinha", "Frontão", "Bancada granito",
                                    "Sub Total..........: 1.750,50", "Sala", "Soleira", "Sub Total..........: 80,00"}));
    // A second pass over the same data sets prints the same.
    EXPECT_EQ(layout.generate().dump(), doc.dump());
}
