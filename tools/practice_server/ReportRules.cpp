#include "ReportRules.h"

#include "ReportGenerator.h"
#include "protocol/MessageIds.h"

namespace practice {

// FNV-1a.
uint64_t seedOfReportName(std::string_view name) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

namespace {

void battleReport(Exchange& exchange) {
    exchange.reply->setText("reportType", exchange.request.text("reportType"));
    exchange.reply->setText("fresh", exchange.request.text("fresh"));
    if (!exchange.reply->text("report").empty()) return;
    exchange.reply->setText("report",
                            generateReport(seedOfReportName(exchange.request.text("reportName"))));
}

}  // namespace

void addReportRules(RuleTable& rules) {
    rules[msg::BattleReport] = battleReport;
}

}  // namespace practice
