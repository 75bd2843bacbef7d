// The parameter record as the sales form reads it: its own copy of PARAM,
// opened when the form is shown. Switch strings are read by 1-based
// position; "V" is on, "F" off as the parameter editor stores them, and a few
// rules test for "F" (anything else, a blank too, counts as not "F").
#pragma once

#include <QString>

namespace kit::db {
class DataSet;
}

namespace sales {

struct SalesParams {
    QString controle;     // CONTROLE
    QString controle1;    // CONTROLE1
    QString indSer;       // IND_SER: "1" prices with the service group's index
    QString cl;           // CL: "1" = the RT is not added to the sale's value
    QString rt;           // RT: "X" = RT paid on resale products too
    QString entrega;      // ENTREGA: service-order model
    QString verComissao;  // VERCOMISSAO: "1" shows the commission
    QString verRt;        // VERRT: "1" shows the RT
    QString romaneio;     // ROMANEIO: "1" offers the romaneio print
    int nDiasLim = 0;     // N_DIAS_LIM: budget print model
    int diasEntrega = 0;  // DIAS_ENTREGA: validity of a budget in days
    int pzEntrega = 0;    // PZ_ENTREGA: default delivery term in days
    bool pzEntregaSet = false;
    double limiRt = 0;    // LIMIRT: largest RT percentage without a release
    double ipi = 0;       // IPI
    double indFrete = 0;  // INDFRETE

    static SalesParams fromRow(const kit::db::DataSet& param);

    // Position `pos` of CONTROLE / CONTROLE1 is "V".
    bool on(int pos) const { return at(controle, pos) == u'V'; }
    bool on1(int pos) const { return at(controle1, pos) == u'V'; }
    // Position `pos` of CONTROLE1 holds "F".
    bool off1(int pos) const { return at(controle1, pos) == u'F'; }

private:
    static QChar at(const QString& s, int pos) { return pos >= 1 && pos <= s.size() ? s.at(pos - 1) : QChar(); }
};

}  // namespace sales
