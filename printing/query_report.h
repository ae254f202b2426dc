#pragma once
// The query report: the certificates that the register's query selects (every
// certificate without a query), grouped by counterparty with a heading and a count
// each, numbered through the whole report.

namespace printing {

// The procedure, started on a thread of its own by the register, which hands it the
// query's filter text in GLO:ReportQueryResult; the report takes the text when it
// begins and blanks it. The answer is left in GlobalResponse.
void Rep_input11();

}  // namespace printing
