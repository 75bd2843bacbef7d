/*
 * Registers as modal the forms of four folders: charts, payables, cheques and postings. The calls
 * are grouped by folder, and none uses the result of another. The cheques folder is split between
 * two registrations: the four forms here deal with cheques after entry, while TF_Lanchec and
 * TF_Cheques are registered in CollectionForms.cpp, so look in both places when adding, moving or
 * renaming a cheque form.
 */
#include "finance/FinanceForms.h"
#include "finance/charts/U_PlconD.h"
#include "finance/charts/U_PlconDG.h"
#include "finance/charts/U_PlconR.h"
#include "finance/cheques/U_Chequepre.h"
#include "finance/cheques/U_Consch.h"
#include "finance/cheques/U_Destch.h"
#include "finance/cheques/U_Transch.h"
#include "finance/payables/U_Bpagar01.h"
#include "finance/payables/U_ContasP.h"
#include "finance/postings/U_Lancre.h"
#include "finance/postings/U_Landeb.h"
#include "finance/postings/U_Transfere.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerPayablesForms()
{
    shell::registerModal<charts::TF_PlconR>(QStringLiteral("TF_PlconR"));
    shell::registerModal<charts::TF_PlconD>(QStringLiteral("TF_PlconD"));
    shell::registerModal<charts::TF_PlconDG>(QStringLiteral("TF_PlconDG"));
    shell::registerModal<payables::TF_ContasP>(QStringLiteral("TF_ContasP"));
    shell::registerModal<payables::TF_Bpagar01>(QStringLiteral("TF_Bpagar01"));
    shell::registerModal<cheques::TF_Chequepre>(QStringLiteral("TF_Chequepre"));
    shell::registerModal<cheques::TF_Destch>(QStringLiteral("TF_Destch"));
    shell::registerModal<cheques::TF_Consch>(QStringLiteral("TF_Consch"));
    shell::registerModal<cheques::TF_Transch>(QStringLiteral("TF_Transch"));
    shell::registerModal<postings::TF_Lancre>(QStringLiteral("TF_Lancre"));
    shell::registerModal<postings::TF_Landeb>(QStringLiteral("TF_Landeb"));
    shell::registerModal<postings::TF_Transfere>(QStringLiteral("TF_Transfere"));
}

}  // namespace finance
