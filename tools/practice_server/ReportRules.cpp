#include "ReportRules.h"

#include <string_view>

#include "ReportGenerator.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

// FNV-1a: the same name gives the same seed on every machine.
uint64_t seedOf(std::string_view name) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

void battleReport(Exchange& exchange) {
    exchange.reply->setText("reportType", exchange.request.text("reportType"));
    exchange.reply->setText("fresh", exchange.request.text("fresh"));
    if (!exchange.reply->text("report").empty()) return;
    exchange.reply->setText("report", generateReport(seedOf(exchange.request.text("reportName"))));
}

}  // namespace

void addReportRules(RuleTable& rules) {
    rules[msg::BattleReport] = battleReport;
}

}  // namespace practice
