#pragma once
#include <memory>
#include <vector>
#include <QObject>
namespace velmo::testsupport {

/// Every value the signal carries, in emission order. Unlike QSignalSpy it needs no meta-type,
/// so it also records protocol payloads that are not registered.
template <typename TValue, typename TSender, typename TSignal>
std::shared_ptr<std::vector<TValue>> recordSignal(TSender *pSender, TSignal signal)
{
    auto pValues = std::make_shared<std::vector<TValue>>();
    QObject::connect(pSender, signal, pSender, [pValues](const TValue &value) { pValues->push_back(value); });
    return pValues;
}

} // namespace velmo::testsupport
