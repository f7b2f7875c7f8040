#pragma once
#include <memory>
#include <QObject>
namespace velmo::systemsurvey {
class TFPSHistory;
class TFPSHistoryUploader;

/// Hands the FPS history to the uploader and starts a new one.
class TFPSHistoryController : public QObject
{
    Q_OBJECT
public:
    /// The renderer id is the active renderer's number, sent with every upload.
    TFPSHistoryController(std::shared_ptr<TFPSHistoryUploader> uploader, std::shared_ptr<TFPSHistory> history,
                          int rendererId, QObject *parent = nullptr);

public Q_SLOTS:
    /// Nothing happens while the history is empty. The history is cleared without waiting for
    /// the upload's outcome, so a failed upload loses its samples.
    void uploadHistoryAndClearIt();

private:
    std::shared_ptr<TFPSHistoryUploader> m_pUploader;
    std::shared_ptr<TFPSHistory> m_pHistory;
    int m_RendererId;
};

} // namespace velmo::systemsurvey
