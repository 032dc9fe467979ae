/*
 * Fills one row with a withdrawal record, setting every mark each time because the list reuses its
 * rows.
 */
#include "monetization/views/withdrawal/RecordItem.h"

#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"

namespace gr {

DESCRIBE(RecordItem, Component, date, amount, msg, Status_1, Status_2, Status_6, str_amount);

void RecordItem::InitItem(const WithdrawRecordData& data) {
    amount->text = Format(str_amount, data.amount);
    msg->text = data.info;
    date->text = data.date;
    // The date and the time, parted by a space, go on two lines.
    std::ranges::replace(date->text, ' ', '\n');
    Status_1->SetActive(data.status == 1);
    Status_6->SetActive(data.status == 6);
    Status_2->SetActive(data.status != 1 && data.status != 6);
}

}  // namespace gr
