#pragma once
// The report files of the main program: the reset at the start of every
// pass, the banner that opens chapter 0 and the rectification log, the
// chapter writers through which every interpretation sentence reaches its
// file, and the join of the chapters into "0text.doc".

#include <filesystem>
#include <string>
#include <string_view>

#include "core/report/chapter_writer.h"
#include "core/state/chart_state.h"
#include "core/view/main_view.h"
#include "platform/textfile/textfile.h"

namespace zorvic {

class ReportFiles : public ChapterWriter {
 public:
  // The files are bare names in `folder`; empty means the working folder.
  ReportFiles(ChartState& state, MainView& view, std::filesystem::path folder = {});

  // Deletes chapters 0..18, "0text.doc", "statist.doc", the rectification
  // log and "resultat.doc"; in English also "result.doc".
  void ResetReportFiles();
  // The rectification log's name line (PersonName as it stands), then the
  // banner of chapter 0. PersonName takes the name box when the box holds
  // a name or PersonName is empty; marks the English centre line
  // written (ModeFlags 44) the first time. When the name holds letters the
  // code page of the files has not, a notice of the main window names them:
  // the files hold "?" in their place.
  void WriteReportBanner();
  // Joins chapters 0..18 into "0text.doc", replacing it whole, and returns
  // the joined report. Whether and where it is shown is the caller's.
  std::string ReportJoin();
  // Whether "0text.doc" stands in the folder, by whichever join wrote it.
  bool JoinedReportExists() const;

  // Appends the line to the chapter's file ("0.doc" .. "18.doc",
  // "statist.doc"). Every sentence of the interpretation comes this way.
  void Append(Chapter chapter, std::string_view line) override;

 private:
  void AppendToFile(std::string_view file, std::string_view line);
  void Delete(std::string_view file);
  // The first failing file operation of a pass is shown; later ones of the
  // same pass would only repeat it (a full disc fails every line).
  void Check(const FileStatus& status);
  std::string PersonLine() const;
  void NoticeLettersOutsideCodePage() const;

  ChartState& state_;
  MainView& view_;
  std::filesystem::path folder_;
  bool failure_shown_ = false;
};

}  // namespace zorvic
