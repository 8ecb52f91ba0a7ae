#include "editor/export/page/UVTemplate.h"

#include <QStringEncoder>

#include "platform/base/UFiles.h"
#include "support/UTestSupport.h"

TEST(Template, FillsInOnePassAndValuesStayText) {
    const QString text = QString::fromUtf16(u"\u00e9 <!--Title--> <!--TITLE--> <a href=\"<!--File-->\"> <!--Other-->");
    for (const QByteArray& stored :
         {text.toUtf8(), QByteArray(QStringEncoder(QStringEncoder::Utf16, QStringEncoder::Flag::WriteBom)(text))}) {
        ReplaceFile(ScratchPath("video.html"), stored);
        TVTemplate page;
        page.SetTemplate(ScratchPath("video.html"));
        page.Replace("<!--Title-->", "'\"&<!--File-->");
        page.ReplaceWithLink("<!--File-->", "a:b #1?\".mp4");

        page.Save(ScratchPath("Demo.html"));

        const QByteArray title = "&#39;&quot;&amp;&lt;!--File--&gt;";
        EXPECT_EQ(ReadFile(ScratchPath("Demo.html")),
                  "\xC3\xA9 " + title + ' ' + title + " <a href=\"a%3Ab%20%231%3F%22.mp4\"> <!--Other-->");
    }
}
