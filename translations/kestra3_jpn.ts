<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Cli</name>
    <message>
        <source>Identify the cartridge and show the parameters a dump would use.</source>
        <translation>カートリッジを識別し、ダンプに使うパラメーターを表示します。</translation>
    </message>
    <message>
        <source>Dump the cartridge&apos;s PRG and CHR ROM to an iNES image.</source>
        <translation>カートリッジの PRG ROM と CHR ROM を iNES イメージにダンプします。</translation>
    </message>
    <message>
        <source>Read the cartridge&apos;s save RAM to a save file.</source>
        <translation>カートリッジのセーブ RAM をセーブファイルに読み出します。</translation>
    </message>
    <message>
        <source>Flash an iNES image onto a rewritable cartridge; the mapper comes from the image.</source>
        <translation>iNES イメージを書き換え可能なカートリッジに書き込みます。マッパーはイメージのものを使います。</translation>
    </message>
    <message>
        <source>Write a save file into the cartridge&apos;s save RAM.</source>
        <translation>セーブファイルをカートリッジのセーブ RAM に書き込みます。</translation>
    </message>
    <message>
        <source>iNES mapper number 0-255; picks the mapper script</source>
        <translation>iNES マッパー番号 0-255。使うマッパースクリプトを決めます</translation>
    </message>
    <message>
        <source>auto, h or horizontal, v or vertical, 4 or four-screen</source>
        <translation>auto、h または horizontal、v または vertical、4 または four-screen のいずれか</translation>
    </message>
    <message>
        <source>PRG ROM size: 16K, 32K, ... 2048K, or bytes</source>
        <translation>PRG ROM サイズ: 16K, 32K, ... 2048K、またはバイト数</translation>
    </message>
    <message>
        <source>CHR ROM size: none, 8K, 16K, ... 1024K, or bytes</source>
        <translation>CHR ROM サイズ: none, 8K, 16K, ... 1024K、またはバイト数</translation>
    </message>
    <message>
        <source>save RAM size: none, 8K, 16K, 32K, or bytes</source>
        <translation>セーブ RAM サイズ: none, 8K, 16K, 32K、またはバイト数</translation>
    </message>
    <message>
        <source>the cartridge sits in the old NES adapter</source>
        <translation>カートリッジを旧型 NES アダプターに挿して使う</translation>
    </message>
    <message>
        <source>the reader mounted at PATH (on Windows its drive, E:), when several are</source>
        <translation>複数ある場合に使うリーダー: PATH にマウントされたもの (Windows ではそのドライブ、E:)</translation>
    </message>
    <message>
        <source>a path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>--reader: no volume is mounted at %1</source>
        <translation>--reader: %1 にはボリュームがマウントされていません</translation>
    </message>
    <message>
        <source>mapper scripts from DIR, not from the mapper directory beside the program</source>
        <translation>マッパースクリプトをプログラムと同じ場所の mapper ディレクトリではなく DIR から読み込む</translation>
    </message>
    <message>
        <source>print no log lines and no progress</source>
        <translation>ログと進捗を表示しない</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>このヘルプを表示する</translation>
    </message>
    <message>
        <source>a mapper number 0-255</source>
        <translation>0-255 のマッパー番号</translation>
    </message>
    <message>
        <source>one of auto, h or horizontal, v or vertical, 4 or four-screen</source>
        <translation>auto、h または horizontal、v または vertical、4 または four-screen のいずれか</translation>
    </message>
    <message>
        <source>a PRG size (%1, or the size in bytes)</source>
        <translation>PRG サイズ (%1、またはバイト単位のサイズ)</translation>
    </message>
    <message>
        <source>a CHR size (%1, or the size in bytes)</source>
        <translation>CHR サイズ (%1、またはバイト単位のサイズ)</translation>
    </message>
    <message>
        <source>a RAM size (%1, or the size in bytes)</source>
        <translation>RAM サイズ (%1、またはバイト単位のサイズ)</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>--%1: &apos;%2&apos; is not %3</source>
        <translation>--%1: &apos;%2&apos; は %3 ではありません</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (use %2)</source>
        <translation>不明なコマンド &apos;%1&apos; です (使えるコマンド: %2)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos; です</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 には値が必要です</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 に値は指定できません</translation>
    </message>
    <message>
        <source>no command given (use %1)</source>
        <translation>コマンドが指定されていません (使えるコマンド: %1)</translation>
    </message>
    <message>
        <source>--%1 does not apply to %2</source>
        <translation>--%1 は %2 では使えません</translation>
    </message>
    <message>
        <source>%1 takes no file, but was given &apos;%2&apos;</source>
        <translation>%1 にファイルは指定できませんが、&apos;%2&apos; が指定されました</translation>
    </message>
    <message>
        <source>%1 needs a file: %2</source>
        <translation>%1 にはファイルが必要です: %2</translation>
    </message>
    <message>
        <source>%1 takes one file, but was given %2</source>
        <translation>%1 に指定できるファイルは 1 つですが、%2 個指定されました</translation>
    </message>
    <message>
        <source>Usage: kestra3-cli COMMAND [OPTIONS] [FILE]</source>
        <translation>使い方: kestra3-cli COMMAND [OPTIONS] [FILE]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Run &apos;kestra3-cli COMMAND --help&apos; for the options of a command.</source>
        <translation>各コマンドのオプションは &apos;kestra3-cli COMMAND --help&apos; で表示できます。</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the job failed, 2 a usage error.</source>
        <translation>終了ステータス: 0 成功、1 ジョブの失敗、2 使い方の誤り。</translation>
    </message>
    <message>
        <source>Usage: kestra3-cli %1 [OPTIONS]</source>
        <translation>使い方: kestra3-cli %1 [OPTIONS]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>%1 MiB/s</source>
        <translation>%1 MiB/s</translation>
    </message>
    <message>
        <source>%1 KiB/s</source>
        <translation>%1 KiB/s</translation>
    </message>
    <message>
        <source>%1 B/s</source>
        <translation>%1 B/s</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 / %2 バイト</translation>
    </message>
    <message>
        <source>Parameters: </source>
        <translation>パラメーター: </translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 はディレクトリです</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>%1 と同じ場所に書き込めません: %2</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>ファイルを所定の場所に置けませんでした: %1</translation>
    </message>
    <message>
        <source>Cancelling the job at its erase wait; press Ctrl-C again to stop at once.</source>
        <translation>消去待ちの段階でジョブをキャンセルしています。すぐに中止するにはもう一度 Ctrl-C を押してください。</translation>
    </message>
    <message>
        <source>Interrupted: the job did not finish and no file was written.</source>
        <translation>中断しました: ジョブは完了しておらず、ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>Interrupted: the job did not finish; the cartridge may be written only in part.</source>
        <translation>中断しました: ジョブは完了していません。カートリッジは一部しか書き込まれていない可能性があります。</translation>
    </message>
    <message>
        <source>read the cartridge once, without the second read that checks the contact</source>
        <translation>カートリッジを 1 回だけ読み込む (接触を確かめる 2 回目の読み込みを行わない)</translation>
    </message>
    <message>
        <source>no catalogued title contains &apos;%1&apos;</source>
        <translation>データベースに &apos;%1&apos; を含むタイトルはありません</translation>
    </message>
    <message>
        <source>--title: no catalogued title contains &apos;%1&apos; (kestra3-cli titles TEXT lists them)</source>
        <translation>--title: データベースに &apos;%1&apos; を含むタイトルはありません (kestra3-cli titles TEXT で一覧できます)</translation>
    </message>
    <message>
        <source>the cartridge was not identified; give --title TEXT (the titles command finds it) or %1</source>
        <translation>カートリッジを識別できませんでした。--title TEXT (titles コマンドで探せます) か %1 を指定してください</translation>
    </message>
    <message>
        <source>Print the cartridges learned from verified dumps, as tools/catalog-gen --learned reads them.</source>
        <translation>検証済みのダンプから学習したカートリッジを、tools/catalog-gen --learned が読む形式で出力します。</translation>
    </message>
    <message>
        <source>take the parameters of the release with this title (see the titles command)</source>
        <translation>このタイトルのソフトのパラメーターを使う (titles コマンドを参照)</translation>
    </message>
    <message>
        <source>a title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Parameters not given come from --title, else from the catalogue when the cartridge
is identified. An unidentified cartridge needs --title or the options: --mapper,
--prg and --chr to dump, --mapper and --ram for the save RAM.</source>
        <translation>指定しなかったパラメーターは --title から、なければカートリッジを識別できたとき
データベースから取ります。識別できないカートリッジには --title か次のオプションが必要です:
ダンプには --mapper、--prg と --chr、セーブ RAM には --mapper と --ram。</translation>
    </message>
    <message>
        <source>print the program&apos;s version</source>
        <translation>プログラムのバージョンを表示する</translation>
    </message>
    <message>
        <source>Run &apos;kestra3-cli --version&apos; for the program&apos;s version.</source>
        <translation>プログラムのバージョンは &apos;kestra3-cli --version&apos; で表示できます。</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1: the file name is empty</source>
        <translation>%1: ファイル名が空です</translation>
    </message>
    <message>
        <source>List the catalogued releases of every region whose title contains TEXT, best match first.</source>
        <translation>全地域のデータベース上のソフトから、タイトルに TEXT を含むものを一致度の高い順に一覧します。</translation>
    </message>
    <message>
        <source>titles needs a text to look for, as in: kestra3-cli titles &quot;mega man&quot;</source>
        <translation>titles には探すテキストが必要です。例: kestra3-cli titles &quot;mega man&quot;</translation>
    </message>
    <message>
        <source>--title: &apos;%1&apos; names %2 releases whose parameters differ; give one of these titles:</source>
        <translation>--title: &apos;%1&apos; に当たるソフトが %2 本あり、パラメーターが異なります。次のタイトルのどれかを指定してください:</translation>
    </message>
    <message>
        <source>also print the details behind a failure, such as a mapper script&apos;s call stack</source>
        <translation>失敗の詳細（マッパースクリプトのコールスタックなど）も表示する</translation>
    </message>
    <message>
        <source>the image&apos;s header: nes2 (the default) or ines, iNES 1.0 for old tools</source>
        <translation>イメージのヘッダー: nes2（既定）または ines（古いツール向けの iNES 1.0）</translation>
    </message>
    <message>
        <source>nes2 or ines</source>
        <translation>nes2 または ines</translation>
    </message>
    <message>
        <source>No save has been kept yet; write-ram keeps the old save in %1</source>
        <translation>まだ保存されたセーブはありません。write-ram は古いセーブを %1 に保存します</translation>
    </message>
    <message>
        <source>List the saves that write-ram kept before it replaced them, oldest first.</source>
        <translation>write-ram が置き換える前に保存したセーブを、古い順に一覧表示します。</translation>
    </message>
    <message>
        <source>--report names the image file %1; give the report a file of its own</source>
        <translation>--report がイメージファイル %1 を指しています。レポートには別のファイルを指定してください</translation>
    </message>
    <message>
        <source>also write the dump&apos;s record (release, board, header, checksums) as JSON</source>
        <translation>ダンプの記録（リリース、基板、ヘッダー、チェックサム）を JSON でも書き出す</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>レポートを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The report could not be put in place: %1</source>
        <translation>レポートを所定の場所に置けませんでした: %1</translation>
    </message>
    <message>
        <source>the job gave no record</source>
        <translation>ジョブが記録を出しませんでした</translation>
    </message>
</context>
<context>
    <name>FamicomThread</name>
    <message>
        <source>Can not open ZA Dedava.</source>
        <translation>デバイスを開けません。</translation>
    </message>
    <message>
        <source>Several readers are mounted; this job uses the one at %1</source>
        <translation>複数のリーダーがマウントされています。このジョブは %1 のリーダーを使います</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>デバイスの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Unknow operate.</source>
        <translation>不明な操作です。</translation>
    </message>
    <message>
        <source>Load file failed.</source>
        <translation>ファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Image file is shorter than its header says, nothing was flashed. Bytes in file/needed: </source>
        <translation>イメージファイルがヘッダーの示すサイズより短いため、書き込みは行っていません。ファイルのバイト数/必要なバイト数: </translation>
    </message>
    <message>
        <source>Image file is larger than the largest image the panel allows, nothing was flashed. Bytes in file/largest: </source>
        <translation>イメージファイルがパネルで扱える最大のイメージより大きいため、書き込みは行っていません。ファイルのバイト数/最大バイト数: </translation>
    </message>
    <message>
        <source>Image header names more than the panel allows (PRG %1 KB, CHR %2 KB), nothing was flashed.</source>
        <translation>イメージのヘッダーがパネルで扱える範囲 (PRG %1 KB、CHR %2 KB) を超えるサイズを示しているため、書き込みは行っていません。</translation>
    </message>
    <message>
        <source>Cartridge read came up short, nothing was saved. Save RAM bytes read: </source>
        <translation>カートリッジから読み取ったデータが足りないため、保存は行っていません。読み取ったセーブ RAM のバイト数: </translation>
    </message>
    <message>
        <source>Cartridge read came up short, nothing was saved. PRG bytes read: </source>
        <translation>カートリッジから読み取ったデータが足りないため、保存は行っていません。読み取った PRG のバイト数: </translation>
    </message>
    <message>
        <source>, CHR bytes read: </source>
        <translation>, 読み取った CHR のバイト数: </translation>
    </message>
    <message>
        <source>PRG CRC: 0x</source>
        <translation>PRG CRC: 0x</translation>
    </message>
    <message>
        <source>CHR CRC: 0x</source>
        <translation>CHR CRC: 0x</translation>
    </message>
    <message>
        <source>Save file error.</source>
        <translation>ファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>The reader did not give its key, nothing was erased or flashed.</source>
        <translation>リーダーから鍵を受け取れなかったため、消去も書き込みも行っていません。</translation>
    </message>
    <message>
        <source>The two reads of %1 differ at offset 0x%2 (0x%3, then 0x%4; differing bytes: %5): the cartridge does not make good contact, or the mapper is not its board&apos;s. Re-plug it, check the mapper and dump again; nothing was saved.</source>
        <translation>%1 の 2 回の読み込みがオフセット 0x%2 で異なります (0x%3、次に 0x%4、異なるバイト数: %5): カートリッジの接触が不安定か、マッパーがカートリッジの基板と合っていません。挿し直し、マッパーを確かめてもう一度ダンプしてください。保存は行っていません。</translation>
    </message>
    <message>
        <source>The two reads agree.</source>
        <translation>2 回の読み込みは一致しました。</translation>
    </message>
    <message>
        <source>Verify failed: %1 came back short, %2 of %3 bytes read.</source>
        <translation>検証に失敗しました: %1 の読み込みが足りません。%3 バイト中 %2 バイトを読み取りました。</translation>
    </message>
    <message>
        <source>Verify failed: %1 differs from what was written at offset 0x%2: wrote 0x%3, read 0x%4 (differing bytes: %5).</source>
        <translation>検証に失敗しました: %1 がオフセット 0x%2 で書き込んだ内容と異なります: 書き込み 0x%3、読み込み 0x%4 (異なるバイト数: %5)。</translation>
    </message>
    <message>
        <source>Verify finish.</source>
        <translation>検証が完了しました。</translation>
    </message>
    <message>
        <source>The dump matches a known good dump: %1.</source>
        <translation>ダンプは既知の正しいダンプと一致しました: %1。</translation>
    </message>
    <message>
        <source>Warning: the PRG matches %1, whose board has no CHR ROM (CHR RAM): set CHR size NONE.</source>
        <translation>警告: PRG は %1 と一致しますが、この基板に CHR ROM はありません (CHR RAM): CHR サイズを NONE にしてください。</translation>
    </message>
    <message>
        <source>Warning: the PRG matches %1, but the CHR does not: that release has %2 KB of CHR, CRC 0x%3. Check the CHR size and clean the cartridge&apos;s contacts.</source>
        <translation>警告: PRG は %1 と一致しますが、CHR は一致しません: このソフトの CHR は %2 KB、CRC 0x%3 です。CHR サイズを確かめ、カートリッジの端子を掃除してください。</translation>
    </message>
    <message>
        <source>Warning: the CHR matches %1, but the PRG does not: that release has %2 KB of PRG, CRC 0x%3. Check the PRG size, the mapper and the cartridge&apos;s contacts.</source>
        <translation>警告: CHR は %1 と一致しますが、PRG は一致しません: このソフトの PRG は %2 KB、CRC 0x%3 です。PRG サイズとマッパーを確かめ、カートリッジの端子を掃除してください。</translation>
    </message>
    <message>
        <source>The image matches no catalogued release: an unlisted revision, a homebrew, or a wrong mapper or size.</source>
        <translation>イメージはデータベースのどのソフトとも一致しません: 未収録の版、自作ソフト、またはマッパーやサイズの誤りです。</translation>
    </message>
    <message>
        <source>Those %1 KB are the PRG of %2.</source>
        <translation>その %1 KB は %2 の PRG です。</translation>
    </message>
    <message>
        <source>Those %1 KB are the CHR of %2.</source>
        <translation>その %1 KB は %2 の CHR です。</translation>
    </message>
    <message>
        <source>Learned: Info identifies this cartridge from now on, from this verified dump.</source>
        <translation>学習しました: この検証済みのダンプにより、今後 Info はこのカートリッジを識別します。</translation>
    </message>
    <message>
        <source>Nothing was learned: the file of learned cartridges cannot be written: %1</source>
        <translation>何も学習しませんでした: 学習したカートリッジのファイルに書き込めません: %1</translation>
    </message>
    <message>
        <source>Mirroring found on the cartridge: %1</source>
        <translation>カートリッジで検出したミラーリング: %1</translation>
    </message>
    <message>
        <source>The two reads of SRAM differ in length (%1, then %2 bytes): the script or the cartridge is not stable. Nothing was saved.</source>
        <translation>SRAM の 2 回の読み込みで長さが異なります (%1 バイト、次に %2 バイト): スクリプトかカートリッジが安定していません。保存は行っていません。</translation>
    </message>
    <message>
        <source>The two reads of %1 differ at offset 0x%2 (0x%3, then 0x%4; differing bytes: %5): the cartridge does not make good contact, or the mapper is not its board&apos;s. Re-plug it, check the mapper and read the save again; nothing was saved.</source>
        <translation>%1 の 2 回の読み込みがオフセット 0x%2 で異なります (0x%3、次に 0x%4、異なるバイト数: %5): カートリッジの接触が不安定か、マッパーがカートリッジの基板と合っていません。挿し直し、マッパーを確かめてもう一度セーブを読み込んでください。保存は行っていません。</translation>
    </message>
    <message>
        <source>Cancelled before the cartridge was written: it is as it was.</source>
        <translation>書き込み前にキャンセルしました。カートリッジは元のままです。</translation>
    </message>
    <message>
        <source>Cancelled during the erase: the cartridge may be left blank or partly erased. Flash it again before use.</source>
        <translation>消去中にキャンセルしました。カートリッジは空か一部だけ消去された状態かもしれません。使う前にもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Cancelled during the verification: the cartridge was flashed but not checked. Flash it again, or dump it and compare.</source>
        <translation>照合中にキャンセルしました。カートリッジは書き込まれましたが確認されていません。もう一度書き込むか、吸い出して比べてください。</translation>
    </message>
    <message>
        <source>Cancelled while flashing: the cartridge is only partly programmed. Flash it again before use.</source>
        <translation>書き込み中にキャンセルしました。カートリッジは一部しか書き込まれていません。使う前にもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Cancelled before the save was written: the cartridge&apos;s save is as it was.</source>
        <translation>セーブの書き込み前にキャンセルしました。カートリッジのセーブは元のままです。</translation>
    </message>
    <message>
        <source>Cancelled during the verification: the save was written but not checked. Read it back to compare.</source>
        <translation>照合中にキャンセルしました。セーブは書き込まれましたが確認されていません。読み出して比べてください。</translation>
    </message>
    <message>
        <source>Cancelled while writing the save: the cartridge&apos;s save may be only partly written. Write it again before playing.</source>
        <translation>セーブの書き込み中にキャンセルしました。カートリッジのセーブは一部しか書き込まれていないかもしれません。遊ぶ前にもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Cancelled: nothing was saved, and the file you chose was left as it was.</source>
        <translation>キャンセルしました。何も保存していません。選んだファイルは元のままです。</translation>
    </message>
    <message>
        <source>The reader stopped answering. Check its cable and that it is still mounted; the cartridge may be written only in part.</source>
        <translation>リーダーが応答しなくなりました。ケーブルと、マウントされたままかを確認してください。カートリッジは一部しか書き込まれていないかもしれません。</translation>
    </message>
    <message>
        <source>The reader stopped answering. Check its cable and that it is still mounted; nothing was saved.</source>
        <translation>リーダーが応答しなくなりました。ケーブルと、マウントされたままかを確認してください。何も保存していません。</translation>
    </message>
    <message>
        <source>The save file holds %1 bytes; this cartridge keeps %2 bytes. Choose the save file of this game; nothing was written.</source>
        <translation>セーブファイルは %1 バイトですが、このカートリッジのセーブは %2 バイトです。このゲームのセーブファイルを選んでください。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>All %1 differing bytes lie at addresses with %2 A%3 set: clean the contacts, especially %2 A%3 (Famicom pin %4, NES pin %5).</source>
        <translation>異なる %1 バイトはすべて %2 A%3 が 1 のアドレスにあります: カートリッジの端子、特に %2 A%3 (ファミコン %4 番ピン、NES %5 番ピン) を掃除してください。</translation>
    </message>
    <message>
        <source>Bit %1 of the %2 data differs in %3% of the %4 differing bytes: clean the contacts, especially %2 D%1 (Famicom pin %5, NES pin %6).</source>
        <translation>異なる %4 バイトのうち %3% で %2 データのビット %1 が違っています: カートリッジの端子、特に %2 D%1 (ファミコン %5 番ピン、NES %6 番ピン) を掃除してください。</translation>
    </message>
    <message>
        <source>The mapper script cannot identify the flash chip, so the cartridge is erased without checking its chip.</source>
        <translation>マッパースクリプトがフラッシュチップを識別できないため、チップを確かめずにカートリッジを消去します。</translation>
    </message>
    <message>
        <source>The mapper script stopped before the erase, nothing was erased.</source>
        <translation>マッパースクリプトが消去の前に止まりました。何も消去していません。</translation>
    </message>
    <message>
        <source>The mapper script did not identify the %1 flash chip, nothing was erased.</source>
        <translation>マッパースクリプトが %1 のフラッシュチップを識別しませんでした。何も消去していません。</translation>
    </message>
    <message>
        <source>%1 flash chip with the codes %2 is not one this program knows, so its size is not checked.</source>
        <translation>コード %2 の %1 フラッシュチップはこのプログラムが知らないチップなので、容量を確かめません。</translation>
    </message>
    <message>
        <source>%1 flash chip: %2 (%3), %4 KB.</source>
        <translation>%1 フラッシュチップ: %2 (%3)、%4 KB。</translation>
    </message>
    <message>
        <source>The image&apos;s %1 is %2 KB, larger than the %3 KB of the cartridge&apos;s %4, nothing was erased. Use a cartridge with a larger chip.</source>
        <translation>イメージの %1 は %2 KB で、カートリッジの %4 の %3 KB より大きいため、何も消去していません。より大きなチップのカートリッジを使ってください。</translation>
    </message>
    <message>
        <source>catalogue</source>
        <translation>カタログ</translation>
    </message>
    <message>
        <source>cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>unknown region</source>
        <translation>地域不明</translation>
    </message>
    <message>
        <source>No save RAM answered at $6000-$7FFF: this cartridge keeps no save there, or the slot is empty. Check the RAM size and the mapper; nothing was saved.</source>
        <translation>$6000-$7FFF でセーブ RAM が応答しませんでした。このカートリッジはそこにセーブを持たないか、スロットが空です。RAM サイズとマッパーを確認してください。何も保存されていません。</translation>
    </message>
    <message>
        <source>No save RAM answered at $6000-$7FFF: this cartridge keeps no save there, or the slot is empty. Check the RAM size and the mapper; nothing was written.</source>
        <translation>$6000-$7FFF でセーブ RAM が応答しませんでした。このカートリッジはそこにセーブを持たないか、スロットが空です。RAM サイズとマッパーを確認してください。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save could not be read the same twice, so no backup was made and nothing was written. Re-plug the cartridge and try again.</source>
        <translation>カートリッジのセーブを 2 回読んで同じ内容が得られなかったため、バックアップは作られず、何も書き込まれていません。カートリッジを差し直してもう一度試してください。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save could not be kept in %1, so nothing was written. Free some space there or make it writable, and try again.</source>
        <translation>カートリッジのセーブを %1 に保存できなかったため、何も書き込まれていません。空き容量を確保するか書き込み可能にして、もう一度試してください。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s old save was kept in %1</source>
        <translation>カートリッジの古いセーブを %1 に保存しました</translation>
    </message>
    <message>
        <source>PRG SHA-1: </source>
        <translation>PRG SHA-1: </translation>
    </message>
    <message>
        <source>CHR SHA-1: </source>
        <translation>CHR SHA-1: </translation>
    </message>
    <message>
        <source>ROM SHA-1 (PRG and CHR, without the header): </source>
        <translation>ROM SHA-1（PRG と CHR、ヘッダーなし）: </translation>
    </message>
    <message>
        <source>The PRG and CHR match a catalogued known-good dump, so the cartridge was read once.</source>
        <translation>PRG と CHR がカタログの正しいダンプと一致したため、カートリッジの読み込みは 1 回で済みました。</translation>
    </message>
    <message>
        <source>assumed</source>
        <translation>推定</translation>
    </message>
    <message>
        <source>none told</source>
        <translation>判別なし</translation>
    </message>
    <message>
        <source>CHR ROM</source>
        <translation>CHR ROM</translation>
    </message>
    <message>
        <source>board %1, </source>
        <translation>基板 %1、 </translation>
    </message>
    <message>
        <source>NES 2.0 header: %1mapper %2, submapper %3 (%4), PRG %5K, CHR %6K, CHR RAM %7K (%8); mirroring %9 (%10), battery save %11 bytes (%12), work RAM %13 bytes (%14), timing %15 (%16)</source>
        <translation>NES 2.0 ヘッダー: %1マッパー %2、サブマッパー %3（%4）、PRG %5K、CHR %6K、CHR RAM %7K（%8）、ミラーリング %9（%10）、バッテリーセーブ %11 バイト（%12）、ワーク RAM %13 バイト（%14）、タイミング %15（%16）</translation>
    </message>
    <message>
        <source>The dump differs from the release chosen, %1, whose PRG CRC is 0x%2 and CHR CRC 0x%3. The image was saved as the cartridge reads; check the title, the sizes and the cartridge&apos;s contacts. Nothing was learned from it.</source>
        <translation>ダンプは選んだソフト %1 と異なります（そのソフトの PRG CRC は 0x%2、CHR CRC は 0x%3）。イメージはカートリッジから読んだとおりに保存しました。タイトル、サイズ、カートリッジの端子を確認してください。このダンプからは何も学習していません。</translation>
    </message>
    <message>
        <source>The image&apos;s header gives its PRG or CHR size in the NES 2.0 exponent form, which no cartridge this program flashes has; nothing was flashed. Use an image whose header gives the sizes in banks.</source>
        <translation>イメージのヘッダーは PRG または CHR のサイズを NES 2.0 の指数形式で記しています。このプログラムが書き込むカートリッジにそのようなものはありません。何も書き込んでいません。サイズをバンク数で記したイメージを使ってください。</translation>
    </message>
    <message>
        <source>The PRG area was read larger than the cartridge: its %1 KB repeat %2 KB, CRC 0x%3. Choose PRG %2K and dump again. Nothing was saved.</source>
        <translation>PRG 領域をカートリッジより大きく読みました: その %1 KB は %2 KB (CRC 0x%3) の繰り返しです。PRG %2K を選んでもう一度ダンプしてください。何も保存していません。</translation>
    </message>
    <message>
        <source>The CHR area was read larger than the cartridge: its %1 KB repeat %2 KB, CRC 0x%3. Choose CHR %2K and dump again. Nothing was saved.</source>
        <translation>CHR 領域をカートリッジより大きく読みました: その %1 KB は %2 KB (CRC 0x%3) の繰り返しです。CHR %2K を選んでもう一度ダンプしてください。何も保存していません。</translation>
    </message>
    <message>
        <source>The %1 chip does not answer as a flash chip: this cartridge is not rewritable (a mask ROM), no cartridge is in the slot, or its flash takes commands only at $5555 and $2AAA (SST39SF parts), which this board&apos;s mapper script does not send. Nothing was erased.</source>
        <translation>%1 のチップがフラッシュチップとして応答しません: このカートリッジは書き換えできない (マスク ROM) か、スロットにカートリッジがないか、フラッシュが $5555 と $2AAA でしかコマンドを受け付けない (SST39SF 系) ため、この基板のマッパースクリプトが送るコマンドが届いていません。何も消去していません。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Press &quot;Update Firmware&quot; to update firmware.</source>
        <translation>行うファームウェア更新はありません。このプログラムはリーダーのファームウェアを変更しません。</translation>
    </message>
    <message>
        <source>Starting update firmware , pelase wait...</source>
        <translation>ファームウェア更新: 行うことはありません。</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;Operation failure.</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;Success!</translation>
    </message>
</context>
<context>
    <name>JobController</name>
    <message>
        <source>The reader has not answered for %1 s since Cancel: the job was abandoned and no file was written. Unplug the reader and plug it in again.</source>
        <translation>キャンセルから %1 秒たってもリーダーが応答しません。処理を打ち切りました。ファイルは書き込んでいません。リーダーを抜いて、もう一度差し込んでください。</translation>
    </message>
</context>
<context>
    <name>LearnedCartridges</name>
    <message>
        <source>the file is larger than any list of learned cartridges</source>
        <translation>学習したカートリッジの一覧としては大きすぎるファイルです</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>The file of learned cartridges cannot be used and was left as it is: %1 (%2)</source>
        <translation>学習したカートリッジのファイルを使えないため、そのままにしました: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Can not open ZA Dedava.</source>
        <translation>デバイスを開けません。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>デバイスの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>The reader is mounted read-only: mount it again with write access.</source>
        <translation>リーダーが読み取り専用でマウントされています。書き込みできるようにマウントし直してください。</translation>
    </message>
    <message>
        <source>You have no permission to use the reader&apos;s files: mount it as your own user, or give your user write permission on CMD.CMD.</source>
        <translation>リーダーのファイルを使う権限がありません。自分のユーザーでマウントするか、CMD.CMD への書き込み権限を自分のユーザーに与えてください。</translation>
    </message>
    <message>
        <source>The reader is busy: close the other program that uses it, then try again.</source>
        <translation>リーダーは使用中です。リーダーを使っている他のプログラムを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The mapper script %1 does not list the %2 size %3; it lists: %4. Choose one of these sizes and try again.</source>
        <translation>マッパースクリプト %1 は %2 サイズ %3 に対応していません。対応するサイズ: %4。この中からサイズを選んで、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>カートリッジの読み取りに失敗しました。</translation>
    </message>
    <message>
        <source>The cassette is unstable, try to re-plug.</source>
        <translation>カートリッジの接触が不安定です。挿し直してください。</translation>
    </message>
    <message>
        <source>Find black Cartridge.</source>
        <translation>空のカートリッジを検出しました。</translation>
    </message>
    <message>
        <source>Also maybe it&apos;s broken or not insert a cartrigde.</source>
        <translation>カートリッジが壊れているか、挿さっていない可能性もあります。</translation>
    </message>
    <message>
        <source>Cartridge information is not in built-in database.</source>
        <translation>このカートリッジの情報は内蔵データベースにありません。</translation>
    </message>
    <message>
        <source>Try manual-setting and dump.</source>
        <translation>「タイトル検索」でソフトを選ぶ（コマンドラインでは --title TEXT）か、マッパーとサイズを手動で設定してください。</translation>
    </message>
    <message>
        <source>Debug information: </source>
        <translation>デバッグ情報: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--カートリッジ情報--</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>タイトル: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>日本語タイトル: </translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>発売元: </translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>発売日: </translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRG サイズ: </translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHR サイズ: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>A job is running: press Cancel first, then close the window.</source>
        <translation>ジョブの実行中です。先に「キャンセル」を押してから、ウィンドウを閉じてください。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>ダンプ</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>RAM 読み出し</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>ROM 書き込み</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>RAM 書き込み</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>カートリッジの情報を表示します。</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>カートリッジの ROM をダンプします。</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>カートリッジの SRAM を読み出します。</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>書き換え可能なカートリッジに ROM を書き込みます。</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>カートリッジの SRAM に書き込みます。</translation>
    </message>
    <message>
        <source>Orvex Driver Series for FC/NES 3.0 started.</source>
        <translation>Orvex Driver Series for FC/NES 3.0 を起動しました。</translation>
    </message>
    <message>
        <source>Not exists script file :</source>
        <translation>スクリプトファイルがありません :</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>ROM の保存先...</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES ROM イメージ (*.nes)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>ROM のデータをファイルに読み出しています:</translation>
    </message>
    <message>
        <source>Please set ram size.</source>
        <translation>RAM サイズを設定してください。</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>SRAM の保存先...</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES セーブデータ (*.sav)</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>セーブデータをファイルに読み出しています:</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>セーブファイルを開く</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES セーブファイル (*.sav)</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>ファイルのセーブデータをカートリッジに書き込んでいます:</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;Operation failure.</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;Success!</translation>
    </message>
    <message>
        <source>Get ROM File.</source>
        <translation>ROM ファイルを開く</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROM ファイル (*.nes)</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM ファイルのサイズが正しくありません。</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>この ROM ファイル形式には対応していません。</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>ファイルの ROM をカートリッジに書き込んでいます:</translation>
    </message>
    <message>
        <source>Info found the cartridge unstable: re-plug it and press Info again before dumping.</source>
        <translation>Info でカートリッジが不安定と判定されました: 挿し直し、ダンプの前にもう一度 Info を押してください。</translation>
    </message>
    <message>
        <source>Identified from a verified dump made on this machine.</source>
        <translation>このパソコンで行った検証済みのダンプにより識別しました。</translation>
    </message>
    <message>
        <source>Info found the cartridge unstable: re-plug it and press Info again before reading or writing its save.</source>
        <translation>Info でカートリッジが不安定と判定されました: 挿し直し、セーブを読み書きする前にもう一度 Info を押してください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names %2 releases that take the same parameters; %3 is taken.</source>
        <translation>&apos;%1&apos; に当たるソフトが %2 本あり、パラメーターはどれも同じです。%3 を使います。</translation>
    </message>
    <message>
        <source>The job is stopping; the window can close once it has ended.</source>
        <translation>処理を止めています。止まったらウィンドウを閉じられます。</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>キャンセルしています…</translation>
    </message>
    <message>
        <source>Write this save into the cartridge? Its old save will be read first and kept in %1.</source>
        <translation>このセーブをカートリッジに書き込みますか？ 古いセーブは先に読み出され、%1 に保存されます。</translation>
    </message>
    <message>
        <source>Nothing was written: the cartridge&apos;s save is as it was.</source>
        <translation>何も書き込まれていません。カートリッジのセーブは元のままです。</translation>
    </message>
    <message>
        <source>&gt;The dump was saved, but it differs from the release chosen.</source>
        <translation>&gt;ダンプは保存しましたが、選んだソフトと異なります。</translation>
    </message>
    <message>
        <source>The image&apos;s NES 2.0 header names a mapper above 255, which no mapper script covers; nothing was flashed.</source>
        <translation>イメージの NES 2.0 ヘッダーは 255 を超えるマッパーを指定しています。対応するマッパースクリプトはありません。何も書き込んでいません。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start dump PRG...</source>
        <translation>PRG のダンプを開始します...</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>PRG のダンプが完了しました。</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>CHR のダンプを開始します...</translation>
    </message>
    <message>
        <source>Dump CHR finish.</source>
        <translation>CHR のダンプが完了しました。</translation>
    </message>
    <message>
        <source>Start erase PRG...</source>
        <translation>PRG の消去を開始します...</translation>
    </message>
    <message>
        <source>The erase has not ended after %1 s: the cartridge may not be a flash cartridge.</source>
        <translation>%1 秒経っても消去が終わりません。フラッシュカートリッジではない可能性があります。</translation>
    </message>
    <message>
        <source>Still erasing, %1 s so far.</source>
        <translation>消去中です (%1 秒経過)。</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>PRG の消去が完了しました。</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>CHR の消去を開始します...</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>CHR の消去が完了しました。</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>PRG の書き込みを開始します...</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>PRG の書き込みが完了しました。</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>CHR の書き込みを開始します...</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>CHR の書き込みが完了しました。</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>SRAM の読み出しを開始します...</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>SRAM の読み出しが完了しました。</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>SRAM の書き込みを開始します...</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>SRAM の書き込みが完了しました。</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>スクリプトの実行でエラーが発生しました
</translation>
    </message>
    <message>
        <source>Read PRG again...</source>
        <translation>PRG をもう一度読み込んでいます...</translation>
    </message>
    <message>
        <source>Read CHR again...</source>
        <translation>CHR をもう一度読み込んでいます...</translation>
    </message>
    <message>
        <source>Verify PRG...</source>
        <translation>PRG を検証しています...</translation>
    </message>
    <message>
        <source>Verify CHR...</source>
        <translation>CHR を検証しています...</translation>
    </message>
    <message>
        <source>Verify SRAM...</source>
        <translation>SRAM を検証しています...</translation>
    </message>
    <message>
        <source>%1 could not be verified: the script has no %2.</source>
        <translation>%1 は検証できませんでした: スクリプトに %2 がありません。</translation>
    </message>
    <message>
        <source>Read SRAM again...</source>
        <translation>SRAM をもう一度読み込んでいます...</translation>
    </message>
    <message>
        <source>The mapper script has no %1, which this job needs.</source>
        <translation>マッパースクリプトに、このジョブに必要な %1 がありません。</translation>
    </message>
    <message>
        <source>The reader stopped answering during the erase: the cartridge may be left erased.</source>
        <translation>消去中にリーダーが応答しなくなりました: カートリッジは消去されたままかもしれません。</translation>
    </message>
    <message>
        <source>Correct the mapper script, or choose the mapper of the cartridge&apos;s board.</source>
        <translation>マッパースクリプトを直すか、カートリッジの基板に合ったマッパーを選んでください。</translation>
    </message>
    <message>
        <source>The mapper script stopped: %1</source>
        <translation>マッパースクリプトが止まりました: %1</translation>
    </message>
    <message>
        <source>The mapper script has an error (%1); what follows is for its author.</source>
        <translation>マッパースクリプトに誤りがあります（%1）。以下はスクリプトの作者向けの情報です。</translation>
    </message>
    <message>
        <source>The mapper script %1 cannot be compiled: %2 (line %3, column %4).</source>
        <translation>マッパースクリプト %1 をコンパイルできません: %2（%3 行 %4 桁）。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>MMC タイプ:</translation>
    </message>
    <message>
        <source>MIR TYPE:</source>
        <translation>ミラーリング:</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRG サイズ:</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHR サイズ:</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAM サイズ:</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>旧型 NES アダプターを使用する</translation>
    </message>
    <message>
        <source>(no script)</source>
        <translation>(スクリプトなし)</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>Orvex Cartridge Driver/Vevive</source>
        <translation>Orvex カートリッジ ドライバー/デバイス</translation>
    </message>
    <message>
        <source>* Squirrel 3.1 stable Copyright (C) 2003-2016
  Alberto Demichelis

</source>
        <translation>* Squirrel 3.1 安定版 Copyright (C) 2003-2016
  Alberto Demichelis

</translation>
    </message>
    <message>
        <source>* Qt </source>
        <translation>* Qt </translation>
    </message>
    <message>
        <source> Copyright (C) 2019
  The Qt Company Ltd.</source>
        <translation> Copyright (C) 2019
  The Qt Company Ltd.</translation>
    </message>
    <message>
        <source>VI Daziraziz Urazaz</source>
        <translation>VI Daziraziz Urazaz</translation>
    </message>
    <message>
        <source>Copyright (C) 2014-2020 Orvex. All rights reserved.</source>
        <translation>Copyright (C) 2014-2020 Orvex. 無断複製・転載を禁じます。</translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation>ウェブサイト: </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>メール: </translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>このプログラムとデバイスのセットでできること:
- 手持ちのカートリッジのゲームをバックアップして PC で遊ぶ
- カートリッジと PC の間でセーブデータをやり取りする
- 自作のゲームを実機で直接テストする 
  (書き換え可能なカートリッジが必要です)
</translation>
    </message>
</context>
<context>
    <name>TabDialog</name>
    <message>
        <source>Kestra 3.0 build - </source>
        <translation>Kestra 3.0 ビルド - </translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>TitleFinder</name>
    <message>
        <source>Find title</source>
        <translation>タイトル検索</translation>
    </message>
    <message>
        <source>Double-click a release to load its parameters.</source>
        <translation>ソフトをダブルクリックするとパラメーターを読み込みます。</translation>
    </message>
    <message>
        <source>Title in any language</source>
        <translation>タイトル（どの言語でも可）</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>This program does not update the reader&apos;s firmware.</source>
        <translation>このプログラムはリーダーのファームウェアを更新しません。</translation>
    </message>
</context>
</TS>
