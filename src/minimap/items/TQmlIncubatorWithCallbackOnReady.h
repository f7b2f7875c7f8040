#pragma once
#include <functional>
#include <QQmlIncubator>
namespace velmo::minimap {

/// An asynchronous incubator that calls back once its object is ready.
class TQmlIncubatorWithCallbackOnReady : public QQmlIncubator
{
public:
    TQmlIncubatorWithCallbackOnReady() : QQmlIncubator(QQmlIncubator::Asynchronous) {}

    void setCallback(std::function<void()> Callback) { m_Callback = std::move(Callback); }

protected:
    void statusChanged(Status NewStatus) override;

private:
    std::function<void()> m_Callback;
};

} // namespace velmo::minimap
