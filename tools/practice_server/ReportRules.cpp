/*
 * Fills the battle report's reply with, in order of preference, the text it already holds, a
 * report the account keeps under the requested name, or a match generated from a hash of that
 * name.
 */
#include "ReportRules.h"

#include "Account.h"
#include "ReportGenerator.h"
#include "protocol/ids/battle_report.h"

namespace practice {

// FNV-1a.
uint64_t seedOfReportName(std::string_view name) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

namespace {

// A match played here, else one played out from its name.
std::string reportNamed(const Exchange& e, const std::string& name) {
    if (const Account* account = accountOf(e))
        if (const auto played = account->reports.find(name); played != account->reports.end())
            return played->second;
    return generateReport(seedOfReportName(name));
}

void battleReport(Exchange& exchange) {
    exchange.reply->setText("reportType", exchange.request.text("reportType"));
    exchange.reply->setText("fresh", exchange.request.text("fresh"));
    // RequestHandler starts the reply from the data's own fields, so a report given there stays as
    // it is, while the two echoes above have already replaced theirs.
    if (!exchange.reply->text("report").empty()) return;
    exchange.reply->setText("report", reportNamed(exchange, exchange.request.text("reportName")));
}

}  // namespace

void addReportRules(RuleTable& rules) {
    rules[msg::BattleReport] = battleReport;
}

}  // namespace practice
