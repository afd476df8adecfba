<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Cli</name>
    <message>
        <source>Identify the cartridge and show the parameters a dump would use.</source>
        <translation>识别卡带并显示读取时将使用的参数。</translation>
    </message>
    <message>
        <source>Dump the cartridge&apos;s PRG and CHR ROM to an iNES image.</source>
        <translation>将卡带的 PRG ROM 和 CHR ROM 读取为 iNES 镜像。</translation>
    </message>
    <message>
        <source>Read the cartridge&apos;s save RAM to a save file.</source>
        <translation>将卡带的存档 RAM 读取到存档文件。</translation>
    </message>
    <message>
        <source>Flash an iNES image onto a rewritable cartridge; the mapper comes from the image.</source>
        <translation>将 iNES 镜像烧录到可擦写卡带；Mapper 取自镜像。</translation>
    </message>
    <message>
        <source>Write a save file into the cartridge&apos;s save RAM.</source>
        <translation>将存档文件写入卡带的存档 RAM。</translation>
    </message>
    <message>
        <source>iNES mapper number 0-255; picks the mapper script</source>
        <translation>iNES Mapper 编号 0-255；决定所用的 Mapper 脚本</translation>
    </message>
    <message>
        <source>auto, h or horizontal, v or vertical, 4 or four-screen</source>
        <translation>auto、h 或 horizontal、v 或 vertical、4 或 four-screen</translation>
    </message>
    <message>
        <source>PRG ROM size: 16K, 32K, ... 2048K, or bytes</source>
        <translation>PRG ROM 容量: 16K, 32K, ... 2048K，或字节数</translation>
    </message>
    <message>
        <source>CHR ROM size: none, 8K, 16K, ... 1024K, or bytes</source>
        <translation>CHR ROM 容量: none, 8K, 16K, ... 1024K，或字节数</translation>
    </message>
    <message>
        <source>save RAM size: none, 8K, 16K, 32K, or bytes</source>
        <translation>存档 RAM 容量: none, 8K, 16K, 32K，或字节数</translation>
    </message>
    <message>
        <source>the cartridge sits in the old NES adapter</source>
        <translation>卡带插在旧版 NES 转接器上</translation>
    </message>
    <message>
        <source>the reader mounted at PATH (on Windows its drive, E:), when several are</source>
        <translation>有多个读卡器时，使用挂载于 PATH 的读卡器 (Windows 下为其驱动器，E:)</translation>
    </message>
    <message>
        <source>a path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>--reader: no volume is mounted at %1</source>
        <translation>--reader: %1 处未挂载任何卷</translation>
    </message>
    <message>
        <source>mapper scripts from DIR, not from the mapper directory beside the program</source>
        <translation>从 DIR 读取 Mapper 脚本，而不是程序所在位置的 mapper 目录</translation>
    </message>
    <message>
        <source>print no log lines and no progress</source>
        <translation>不输出日志和进度</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>显示本帮助</translation>
    </message>
    <message>
        <source>a mapper number 0-255</source>
        <translation>0-255 的 Mapper 编号</translation>
    </message>
    <message>
        <source>one of auto, h or horizontal, v or vertical, 4 or four-screen</source>
        <translation>auto、h 或 horizontal、v 或 vertical、4 或 four-screen 之一</translation>
    </message>
    <message>
        <source>a PRG size (%1, or the size in bytes)</source>
        <translation>PRG 容量（%1，或以字节为单位的大小）</translation>
    </message>
    <message>
        <source>a CHR size (%1, or the size in bytes)</source>
        <translation>CHR 容量（%1，或以字节为单位的大小）</translation>
    </message>
    <message>
        <source>a RAM size (%1, or the size in bytes)</source>
        <translation>RAM 容量（%1，或以字节为单位的大小）</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>--%1: &apos;%2&apos; is not %3</source>
        <translation>--%1: &apos;%2&apos; 不是 %3</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (use %2)</source>
        <translation>未知命令 &apos;%1&apos;（可用命令: %2）</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 需要一个值</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 不接受值</translation>
    </message>
    <message>
        <source>no command given (use %1)</source>
        <translation>未指定命令（可用命令: %1）</translation>
    </message>
    <message>
        <source>--%1 does not apply to %2</source>
        <translation>--%1 不适用于 %2</translation>
    </message>
    <message>
        <source>%1 takes no file, but was given &apos;%2&apos;</source>
        <translation>%1 不接受文件，但指定了 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 needs a file: %2</source>
        <translation>%1 需要一个文件: %2</translation>
    </message>
    <message>
        <source>%1 takes one file, but was given %2</source>
        <translation>%1 只接受一个文件，但指定了 %2 个</translation>
    </message>
    <message>
        <source>Usage: kestra3-cli COMMAND [OPTIONS] [FILE]</source>
        <translation>用法: kestra3-cli COMMAND [OPTIONS] [FILE]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令:</translation>
    </message>
    <message>
        <source>Run &apos;kestra3-cli COMMAND --help&apos; for the options of a command.</source>
        <translation>运行 &apos;kestra3-cli COMMAND --help&apos; 查看各命令的选项。</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the job failed, 2 a usage error.</source>
        <translation>退出状态: 0 成功，1 任务失败，2 用法错误。</translation>
    </message>
    <message>
        <source>Usage: kestra3-cli %1 [OPTIONS]</source>
        <translation>用法: kestra3-cli %1 [OPTIONS]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项:</translation>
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
        <translation>%1 / %2 字节</translation>
    </message>
    <message>
        <source>Parameters: </source>
        <translation>参数: </translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 是一个目录</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>无法在 %1 所在位置写入: %2</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>无法将文件放到目标位置: %1</translation>
    </message>
    <message>
        <source>Cancelling the job at its erase wait; press Ctrl-C again to stop at once.</source>
        <translation>正在擦除等待阶段取消任务；再按一次 Ctrl-C 可立即停止。</translation>
    </message>
    <message>
        <source>Interrupted: the job did not finish and no file was written.</source>
        <translation>已中断: 任务未完成，未写入任何文件。</translation>
    </message>
    <message>
        <source>Interrupted: the job did not finish; the cartridge may be written only in part.</source>
        <translation>已中断: 任务未完成，卡带可能只写入了一部分。</translation>
    </message>
    <message>
        <source>read the cartridge once, without the second read that checks the contact</source>
        <translation>只读取卡带一次，不进行检查接触的第二次读取</translation>
    </message>
    <message>
        <source>no catalogued title contains &apos;%1&apos;</source>
        <translation>数据库中没有包含 &apos;%1&apos; 的标题</translation>
    </message>
    <message>
        <source>--title: no catalogued title contains &apos;%1&apos; (kestra3-cli titles TEXT lists them)</source>
        <translation>--title: 数据库中没有包含 &apos;%1&apos; 的标题 (可用 kestra3-cli titles TEXT 列出)</translation>
    </message>
    <message>
        <source>the cartridge was not identified; give --title TEXT (the titles command finds it) or %1</source>
        <translation>未能识别卡带；请指定 --title TEXT (可用 titles 命令查找) 或 %1</translation>
    </message>
    <message>
        <source>Print the cartridges learned from verified dumps, as tools/catalog-gen --learned reads them.</source>
        <translation>以 tools/catalog-gen --learned 可读取的格式输出从已验证的读取中学到的卡带。</translation>
    </message>
    <message>
        <source>take the parameters of the release with this title (see the titles command)</source>
        <translation>使用该标题游戏的参数 (参见 titles 命令)</translation>
    </message>
    <message>
        <source>a title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Parameters not given come from --title, else from the catalogue when the cartridge
is identified. An unidentified cartridge needs --title or the options: --mapper,
--prg and --chr to dump, --mapper and --ram for the save RAM.</source>
        <translation>未指定的参数取自 --title，否则在识别出卡带时取自数据库。
无法识别的卡带需要 --title 或以下选项: 读取 ROM 需要 --mapper、
--prg 和 --chr，存档 RAM 需要 --mapper 和 --ram。</translation>
    </message>
    <message>
        <source>print the program&apos;s version</source>
        <translation>显示程序的版本</translation>
    </message>
    <message>
        <source>Run &apos;kestra3-cli --version&apos; for the program&apos;s version.</source>
        <translation>运行 &apos;kestra3-cli --version&apos; 查看程序的版本。</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1: the file name is empty</source>
        <translation>%1：文件名为空</translation>
    </message>
    <message>
        <source>List the catalogued releases of every region whose title contains TEXT, best match first.</source>
        <translation>列出数据库中各地区标题包含 TEXT 的游戏，最匹配的在前。</translation>
    </message>
    <message>
        <source>titles needs a text to look for, as in: kestra3-cli titles &quot;mega man&quot;</source>
        <translation>titles 需要要查找的文字，例如: kestra3-cli titles &quot;mega man&quot;</translation>
    </message>
    <message>
        <source>--title: &apos;%1&apos; names %2 releases whose parameters differ; give one of these titles:</source>
        <translation>--title: &apos;%1&apos; 对应 %2 个参数不同的游戏，请指定以下标题之一:</translation>
    </message>
    <message>
        <source>also print the details behind a failure, such as a mapper script&apos;s call stack</source>
        <translation>同时打印失败的详细信息，例如映射器脚本的调用栈</translation>
    </message>
    <message>
        <source>the image&apos;s header: nes2 (the default) or ines, iNES 1.0 for old tools</source>
        <translation>镜像文件头: nes2（默认）或 ines（供旧工具使用的 iNES 1.0）</translation>
    </message>
    <message>
        <source>nes2 or ines</source>
        <translation>nes2 或 ines</translation>
    </message>
    <message>
        <source>No save has been kept yet; write-ram keeps the old save in %1</source>
        <translation>尚未保存任何存档；write-ram 会把旧存档保存在 %1</translation>
    </message>
    <message>
        <source>List the saves that write-ram kept before it replaced them, oldest first.</source>
        <translation>按从旧到新的顺序列出 write-ram 在替换前保存的存档。</translation>
    </message>
    <message>
        <source>--report names the image file %1; give the report a file of its own</source>
        <translation>--report 指向了镜像文件 %1；请为报告另指定一个文件</translation>
    </message>
    <message>
        <source>also write the dump&apos;s record (release, board, header, checksums) as JSON</source>
        <translation>同时以 JSON 写出转储记录（发行版本、电路板、文件头、校验和）</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>无法写入报告：%1</translation>
    </message>
    <message>
        <source>The report could not be put in place: %1</source>
        <translation>无法将报告放到指定位置：%1</translation>
    </message>
    <message>
        <source>the job gave no record</source>
        <translation>任务没有给出记录</translation>
    </message>
</context>
<context>
    <name>FamicomThread</name>
    <message>
        <source>Can not open ZA Dedava.</source>
        <translation>无法打开设备。</translation>
    </message>
    <message>
        <source>Several readers are mounted; this job uses the one at %1</source>
        <translation>已挂载多个读卡器；本任务使用位于 %1 的读卡器</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>设备初始化失败。</translation>
    </message>
    <message>
        <source>Unknow operate.</source>
        <translation>未知操作。</translation>
    </message>
    <message>
        <source>Load file failed.</source>
        <translation>文件读取失败。</translation>
    </message>
    <message>
        <source>Image file is shorter than its header says, nothing was flashed. Bytes in file/needed: </source>
        <translation>镜像文件比文件头标明的长度短，未进行烧录。文件字节数/所需字节数: </translation>
    </message>
    <message>
        <source>Image file is larger than the largest image the panel allows, nothing was flashed. Bytes in file/largest: </source>
        <translation>镜像文件大于面板允许的最大镜像，未进行烧录。文件字节数/最大字节数: </translation>
    </message>
    <message>
        <source>Image header names more than the panel allows (PRG %1 KB, CHR %2 KB), nothing was flashed.</source>
        <translation>镜像文件头标明的大小超出面板允许的范围 (PRG %1 KB，CHR %2 KB)，未进行烧录。</translation>
    </message>
    <message>
        <source>Cartridge read came up short, nothing was saved. Save RAM bytes read: </source>
        <translation>从卡带读取的数据不足，未保存任何文件。已读取的存档 RAM 字节数: </translation>
    </message>
    <message>
        <source>Cartridge read came up short, nothing was saved. PRG bytes read: </source>
        <translation>从卡带读取的数据不足，未保存任何文件。已读取的 PRG 字节数: </translation>
    </message>
    <message>
        <source>, CHR bytes read: </source>
        <translation>, 已读取的 CHR 字节数: </translation>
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
        <translation>文件保存失败。</translation>
    </message>
    <message>
        <source>The reader did not give its key, nothing was erased or flashed.</source>
        <translation>读卡器没有提供密钥，未进行擦除和烧录。</translation>
    </message>
    <message>
        <source>The two reads of %1 differ at offset 0x%2 (0x%3, then 0x%4; differing bytes: %5): the cartridge does not make good contact, or the mapper is not its board&apos;s. Re-plug it, check the mapper and dump again; nothing was saved.</source>
        <translation>%1 的两次读取在偏移 0x%2 处不一致（0x%3，然后是 0x%4；不同的字节数：%5）：卡带接触不良，或映射器与卡带的电路板不符。请重新插好卡带、检查映射器后再次读取；未保存任何内容。</translation>
    </message>
    <message>
        <source>The two reads agree.</source>
        <translation>两次读取一致。</translation>
    </message>
    <message>
        <source>Verify failed: %1 came back short, %2 of %3 bytes read.</source>
        <translation>校验失败：%1 读回不完整，%3 字节中只读到 %2 字节。</translation>
    </message>
    <message>
        <source>Verify failed: %1 differs from what was written at offset 0x%2: wrote 0x%3, read 0x%4 (differing bytes: %5).</source>
        <translation>校验失败：%1 在偏移 0x%2 处与写入的内容不同：写入 0x%3，读出 0x%4（不同的字节数：%5）。</translation>
    </message>
    <message>
        <source>Verify finish.</source>
        <translation>校验完成。</translation>
    </message>
    <message>
        <source>The dump matches a known good dump: %1.</source>
        <translation>读取结果与已知的正确转储一致: %1。</translation>
    </message>
    <message>
        <source>Warning: the PRG matches %1, whose board has no CHR ROM (CHR RAM): set CHR size NONE.</source>
        <translation>警告: PRG 与 %1 一致，但该基板没有 CHR ROM (CHR RAM): 请将 CHR 容量设为 NONE。</translation>
    </message>
    <message>
        <source>Warning: the PRG matches %1, but the CHR does not: that release has %2 KB of CHR, CRC 0x%3. Check the CHR size and clean the cartridge&apos;s contacts.</source>
        <translation>警告: PRG 与 %1 一致，但 CHR 不一致: 该游戏的 CHR 为 %2 KB，CRC 0x%3。请检查 CHR 容量并清洁卡带触点。</translation>
    </message>
    <message>
        <source>Warning: the CHR matches %1, but the PRG does not: that release has %2 KB of PRG, CRC 0x%3. Check the PRG size, the mapper and the cartridge&apos;s contacts.</source>
        <translation>警告: CHR 与 %1 一致，但 PRG 不一致: 该游戏的 PRG 为 %2 KB，CRC 0x%3。请检查 PRG 容量、Mapper 并清洁卡带触点。</translation>
    </message>
    <message>
        <source>The image matches no catalogued release: an unlisted revision, a homebrew, or a wrong mapper or size.</source>
        <translation>映像与数据库中的任何游戏都不一致: 可能是未收录的版本、自制游戏，或 Mapper、容量设置有误。</translation>
    </message>
    <message>
        <source>Those %1 KB are the PRG of %2.</source>
        <translation>这 %1 KB 是 %2 的 PRG。</translation>
    </message>
    <message>
        <source>Those %1 KB are the CHR of %2.</source>
        <translation>这 %1 KB 是 %2 的 CHR。</translation>
    </message>
    <message>
        <source>Learned: Info identifies this cartridge from now on, from this verified dump.</source>
        <translation>已学习: 根据这次已验证的读取，今后 Info 能识别此卡带。</translation>
    </message>
    <message>
        <source>Nothing was learned: the file of learned cartridges cannot be written: %1</source>
        <translation>未学习: 无法写入已学习卡带的文件: %1</translation>
    </message>
    <message>
        <source>Mirroring found on the cartridge: %1</source>
        <translation>在卡带上检测到的镜像方式: %1</translation>
    </message>
    <message>
        <source>The two reads of SRAM differ in length (%1, then %2 bytes): the script or the cartridge is not stable. Nothing was saved.</source>
        <translation>SRAM 的两次读取长度不同（%1 字节，然后 %2 字节）：脚本或卡带不稳定。未保存任何内容。</translation>
    </message>
    <message>
        <source>The two reads of %1 differ at offset 0x%2 (0x%3, then 0x%4; differing bytes: %5): the cartridge does not make good contact, or the mapper is not its board&apos;s. Re-plug it, check the mapper and read the save again; nothing was saved.</source>
        <translation>%1 的两次读取在偏移 0x%2 处不一致（0x%3，然后是 0x%4；不同的字节数：%5）：卡带接触不良，或映射器与卡带的电路板不符。请重新插好卡带、检查映射器后再次读取存档；未保存任何内容。</translation>
    </message>
    <message>
        <source>Cancelled before the cartridge was written: it is as it was.</source>
        <translation>已在写入前取消：卡带保持原样。</translation>
    </message>
    <message>
        <source>Cancelled during the erase: the cartridge may be left blank or partly erased. Flash it again before use.</source>
        <translation>在擦除过程中取消：卡带可能已被清空或部分擦除。使用前请重新烧录。</translation>
    </message>
    <message>
        <source>Cancelled during the verification: the cartridge was flashed but not checked. Flash it again, or dump it and compare.</source>
        <translation>在校验过程中取消：卡带已烧录但未经校验。请重新烧录，或读取后比对。</translation>
    </message>
    <message>
        <source>Cancelled while flashing: the cartridge is only partly programmed. Flash it again before use.</source>
        <translation>在烧录过程中取消：卡带只烧录了一部分。使用前请重新烧录。</translation>
    </message>
    <message>
        <source>Cancelled before the save was written: the cartridge&apos;s save is as it was.</source>
        <translation>已在写入存档前取消：卡带的存档保持原样。</translation>
    </message>
    <message>
        <source>Cancelled during the verification: the save was written but not checked. Read it back to compare.</source>
        <translation>在校验过程中取消：存档已写入但未经校验。请读出后比对。</translation>
    </message>
    <message>
        <source>Cancelled while writing the save: the cartridge&apos;s save may be only partly written. Write it again before playing.</source>
        <translation>在写入存档时取消：卡带的存档可能只写入了一部分。游戏前请重新写入。</translation>
    </message>
    <message>
        <source>Cancelled: nothing was saved, and the file you chose was left as it was.</source>
        <translation>已取消：没有保存任何内容，所选文件保持原样。</translation>
    </message>
    <message>
        <source>The reader stopped answering. Check its cable and that it is still mounted; the cartridge may be written only in part.</source>
        <translation>读卡器不再响应。请检查数据线以及它是否仍已挂载；卡带可能只写入了一部分。</translation>
    </message>
    <message>
        <source>The reader stopped answering. Check its cable and that it is still mounted; nothing was saved.</source>
        <translation>读卡器不再响应。请检查数据线以及它是否仍已挂载；没有保存任何内容。</translation>
    </message>
    <message>
        <source>The save file holds %1 bytes; this cartridge keeps %2 bytes. Choose the save file of this game; nothing was written.</source>
        <translation>存档文件有 %1 字节，而此卡带的存档为 %2 字节。请选择这个游戏的存档文件；没有写入任何内容。</translation>
    </message>
    <message>
        <source>All %1 differing bytes lie at addresses with %2 A%3 set: clean the contacts, especially %2 A%3 (Famicom pin %4, NES pin %5).</source>
        <translation>所有 %1 个不同的字节都位于 %2 A%3 为 1 的地址：请清洁卡带触点，尤其是 %2 A%3（FC 第 %4 引脚，NES 第 %5 引脚）。</translation>
    </message>
    <message>
        <source>Bit %1 of the %2 data differs in %3% of the %4 differing bytes: clean the contacts, especially %2 D%1 (Famicom pin %5, NES pin %6).</source>
        <translation>在 %4 个不同的字节中，有 %3% 的 %2 数据第 %1 位不同：请清洁卡带触点，尤其是 %2 D%1（FC 第 %5 引脚，NES 第 %6 引脚）。</translation>
    </message>
    <message>
        <source>The mapper script cannot identify the flash chip, so the cartridge is erased without checking its chip.</source>
        <translation>映射器脚本无法识别闪存芯片，因此将在不检查芯片的情况下擦除卡带。</translation>
    </message>
    <message>
        <source>The mapper script stopped before the erase, nothing was erased.</source>
        <translation>映射器脚本在擦除前停止，未擦除任何内容。</translation>
    </message>
    <message>
        <source>The mapper script did not identify the %1 flash chip, nothing was erased.</source>
        <translation>映射器脚本未识别 %1 闪存芯片，未擦除任何内容。</translation>
    </message>
    <message>
        <source>%1 flash chip with the codes %2 is not one this program knows, so its size is not checked.</source>
        <translation>代码为 %2 的 %1 闪存芯片不在本程序已知的型号中，因此不检查其容量。</translation>
    </message>
    <message>
        <source>%1 flash chip: %2 (%3), %4 KB.</source>
        <translation>%1 闪存芯片：%2（%3），%4 KB。</translation>
    </message>
    <message>
        <source>The image&apos;s %1 is %2 KB, larger than the %3 KB of the cartridge&apos;s %4, nothing was erased. Use a cartridge with a larger chip.</source>
        <translation>映像文件的 %1 为 %2 KB，大于卡带上 %4 的 %3 KB，未擦除任何内容。请使用芯片更大的卡带。</translation>
    </message>
    <message>
        <source>catalogue</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>cartridge</source>
        <translation>卡带</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>unknown region</source>
        <translation>地区未知</translation>
    </message>
    <message>
        <source>No save RAM answered at $6000-$7FFF: this cartridge keeps no save there, or the slot is empty. Check the RAM size and the mapper; nothing was saved.</source>
        <translation>$6000-$7FFF 处没有存档 RAM 应答：此卡带在该处没有存档，或卡槽是空的。请检查 RAM 大小和 Mapper；未保存任何内容。</translation>
    </message>
    <message>
        <source>No save RAM answered at $6000-$7FFF: this cartridge keeps no save there, or the slot is empty. Check the RAM size and the mapper; nothing was written.</source>
        <translation>$6000-$7FFF 处没有存档 RAM 应答：此卡带在该处没有存档，或卡槽是空的。请检查 RAM 大小和 Mapper；未写入任何内容。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save could not be read the same twice, so no backup was made and nothing was written. Re-plug the cartridge and try again.</source>
        <translation>两次读取卡带存档的结果不一致，因此没有做备份，也未写入任何内容。请重新插好卡带后再试。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save could not be kept in %1, so nothing was written. Free some space there or make it writable, and try again.</source>
        <translation>无法把卡带的存档保存到 %1，因此未写入任何内容。请在该处腾出空间或使其可写，然后再试。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s old save was kept in %1</source>
        <translation>卡带的旧存档已保存到 %1</translation>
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
        <translation>ROM SHA-1（PRG 和 CHR，不含文件头）: </translation>
    </message>
    <message>
        <source>The PRG and CHR match a catalogued known-good dump, so the cartridge was read once.</source>
        <translation>PRG 和 CHR 与目录中已知的正确转储一致，因此卡带只读取了一次。</translation>
    </message>
    <message>
        <source>assumed</source>
        <translation>推定</translation>
    </message>
    <message>
        <source>none told</source>
        <translation>未判别</translation>
    </message>
    <message>
        <source>CHR ROM</source>
        <translation>CHR ROM</translation>
    </message>
    <message>
        <source>board %1, </source>
        <translation>电路板 %1， </translation>
    </message>
    <message>
        <source>NES 2.0 header: %1mapper %2, submapper %3 (%4), PRG %5K, CHR %6K, CHR RAM %7K (%8); mirroring %9 (%10), battery save %11 bytes (%12), work RAM %13 bytes (%14), timing %15 (%16)</source>
        <translation>NES 2.0 文件头：%1映射器 %2，子映射器 %3（%4），PRG %5K，CHR %6K，CHR RAM %7K（%8）；镜像 %9（%10），电池存档 %11 字节（%12），工作 RAM %13 字节（%14），时序 %15（%16）</translation>
    </message>
    <message>
        <source>The dump differs from the release chosen, %1, whose PRG CRC is 0x%2 and CHR CRC 0x%3. The image was saved as the cartridge reads; check the title, the sizes and the cartridge&apos;s contacts. Nothing was learned from it.</source>
        <translation>转储与所选的游戏 %1 不同（该游戏的 PRG CRC 为 0x%2，CHR CRC 为 0x%3）。映像已按卡带读出的内容保存；请检查标题、容量和卡带的触点。未从此转储学习任何内容。</translation>
    </message>
    <message>
        <source>The image&apos;s header gives its PRG or CHR size in the NES 2.0 exponent form, which no cartridge this program flashes has; nothing was flashed. Use an image whose header gives the sizes in banks.</source>
        <translation>镜像文件头以 NES 2.0 的指数形式给出 PRG 或 CHR 大小，本程序烧录的卡带没有这种大小；未烧录任何内容。请使用以存储体数给出大小的镜像。</translation>
    </message>
    <message>
        <source>The PRG area was read larger than the cartridge: its %1 KB repeat %2 KB, CRC 0x%3. Choose PRG %2K and dump again. Nothing was saved.</source>
        <translation>PRG 区域的读取大于卡带: 这 %1 KB 是 %2 KB (CRC 0x%3) 的重复。请选择 PRG %2K 后重新转储。没有保存任何内容。</translation>
    </message>
    <message>
        <source>The CHR area was read larger than the cartridge: its %1 KB repeat %2 KB, CRC 0x%3. Choose CHR %2K and dump again. Nothing was saved.</source>
        <translation>CHR 区域的读取大于卡带: 这 %1 KB 是 %2 KB (CRC 0x%3) 的重复。请选择 CHR %2K 后重新转储。没有保存任何内容。</translation>
    </message>
    <message>
        <source>The %1 chip does not answer as a flash chip: this cartridge is not rewritable (a mask ROM), no cartridge is in the slot, or its flash takes commands only at $5555 and $2AAA (SST39SF parts), which this board&apos;s mapper script does not send. Nothing was erased.</source>
        <translation>%1 芯片没有作为闪存芯片应答：此卡带不可重写（掩膜 ROM），或卡槽中没有卡带，或其闪存只在 $5555 和 $2AAA 接受命令（SST39SF 系列），而此电路板的映射器脚本不会发送这些命令。未擦除任何内容。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Press &quot;Update Firmware&quot; to update firmware.</source>
        <translation>没有需要进行的固件更新：本程序不会改动读卡器的固件。</translation>
    </message>
    <message>
        <source>Starting update firmware , pelase wait...</source>
        <translation>更新固件：无需操作。</translation>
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
        <translation>取消后读卡器已 %1 秒没有响应：已放弃该任务，没有写入任何文件。请拔下读卡器后重新插入。</translation>
    </message>
</context>
<context>
    <name>LearnedCartridges</name>
    <message>
        <source>the file is larger than any list of learned cartridges</source>
        <translation>文件大小超出任何已学习卡带列表</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>The file of learned cartridges cannot be used and was left as it is: %1 (%2)</source>
        <translation>无法使用已学习卡带的文件，已保持原样: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Can not open ZA Dedava.</source>
        <translation>无法打开设备。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>设备初始化失败。</translation>
    </message>
    <message>
        <source>The reader is mounted read-only: mount it again with write access.</source>
        <translation>读卡器以只读方式挂载。请以可写方式重新挂载。</translation>
    </message>
    <message>
        <source>You have no permission to use the reader&apos;s files: mount it as your own user, or give your user write permission on CMD.CMD.</source>
        <translation>您没有使用读卡器文件的权限。请以您自己的用户挂载它，或给您的用户 CMD.CMD 的写入权限。</translation>
    </message>
    <message>
        <source>The reader is busy: close the other program that uses it, then try again.</source>
        <translation>读卡器正忙。请关闭正在使用它的其他程序，然后重试。</translation>
    </message>
    <message>
        <source>The mapper script %1 does not list the %2 size %3; it lists: %4. Choose one of these sizes and try again.</source>
        <translation>映射器脚本 %1 不支持 %2 大小 %3；它支持的大小：%4。请从中选择一个大小后重试。</translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>读取卡带失败。</translation>
    </message>
    <message>
        <source>The cassette is unstable, try to re-plug.</source>
        <translation>卡带接触不稳定，请重新插拔。</translation>
    </message>
    <message>
        <source>Find black Cartridge.</source>
        <translation>检测到空白卡带。</translation>
    </message>
    <message>
        <source>Also maybe it&apos;s broken or not insert a cartrigde.</source>
        <translation>也可能是卡带已损坏或未插入卡带。</translation>
    </message>
    <message>
        <source>Cartridge information is not in built-in database.</source>
        <translation>内置数据库中没有该卡带的信息。</translation>
    </message>
    <message>
        <source>Try manual-setting and dump.</source>
        <translation>请在“按标题查找”中选择游戏（命令行用 --title TEXT），或手动设置 MMC 类型和容量。</translation>
    </message>
    <message>
        <source>Debug information: </source>
        <translation>调试信息: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--卡带信息--</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>游戏名称: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>日文名称: </translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>发行商: </translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>发售日期: </translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRG 容量: </translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHR 容量: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A job is running: press Cancel first, then close the window.</source>
        <translation>任务正在运行：请先按“取消”，再关闭窗口。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>读取 ROM</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>读取 RAM</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>烧录</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>写入 RAM</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>显示卡带信息。</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>从卡带读取 ROM。</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>从卡带读取 SRAM。</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>将 ROM 烧录到可写卡带。</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>将 SRAM 写入卡带。</translation>
    </message>
    <message>
        <source>Orvex Driver Series for FC/NES 3.0 started.</source>
        <translation>Orvex Driver Series for FC/NES 3.0 已启动。</translation>
    </message>
    <message>
        <source>Not exists script file :</source>
        <translation>脚本文件不存在 :</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>将 ROM 保存到...</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES ROM 镜像 (*.nes)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>正在读取 ROM 数据到文件:</translation>
    </message>
    <message>
        <source>Please set ram size.</source>
        <translation>请设置 RAM 容量。</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>将 SRAM 保存到...</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES 存档 (*.sav)</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>正在读取存档到文件:</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>打开存档文件</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES 存档文件 (*.sav)</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>正在将文件中的存档写入卡带:</translation>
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
        <translation>打开 ROM 文件</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROM 文件 (*.nes)</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM 文件长度错误。</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>不支持该 ROM 文件格式。</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>正在将文件中的 ROM 写入卡带:</translation>
    </message>
    <message>
        <source>Info found the cartridge unstable: re-plug it and press Info again before dumping.</source>
        <translation>Info 检测到卡带不稳定：请重新插好卡带，并在读取前再次按 Info。</translation>
    </message>
    <message>
        <source>Identified from a verified dump made on this machine.</source>
        <translation>根据在本机上进行的已验证读取识别。</translation>
    </message>
    <message>
        <source>Info found the cartridge unstable: re-plug it and press Info again before reading or writing its save.</source>
        <translation>Info 检测到卡带不稳定：请重新插好卡带，并在读写存档前再次按 Info。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names %2 releases that take the same parameters; %3 is taken.</source>
        <translation>&apos;%1&apos; 对应 %2 个参数相同的游戏，使用 %3。</translation>
    </message>
    <message>
        <source>The job is stopping; the window can close once it has ended.</source>
        <translation>任务正在停止；停止后即可关闭窗口。</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>正在取消…</translation>
    </message>
    <message>
        <source>Write this save into the cartridge? Its old save will be read first and kept in %1.</source>
        <translation>要把这个存档写入卡带吗？卡带的旧存档会先被读出并保存到 %1。</translation>
    </message>
    <message>
        <source>Nothing was written: the cartridge&apos;s save is as it was.</source>
        <translation>未写入任何内容：卡带的存档保持原样。</translation>
    </message>
    <message>
        <source>&gt;The dump was saved, but it differs from the release chosen.</source>
        <translation>&gt;转储已保存，但与所选的游戏不同。</translation>
    </message>
    <message>
        <source>The image&apos;s NES 2.0 header names a mapper above 255, which no mapper script covers; nothing was flashed.</source>
        <translation>镜像的 NES 2.0 文件头指定了大于 255 的映射器，没有对应的映射器脚本；未烧录任何内容。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start dump PRG...</source>
        <translation>开始读取 PRG...</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>PRG 读取完成。</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>开始读取 CHR...</translation>
    </message>
    <message>
        <source>Dump CHR finish.</source>
        <translation>CHR 读取完成。</translation>
    </message>
    <message>
        <source>Start erase PRG...</source>
        <translation>开始擦除 PRG...</translation>
    </message>
    <message>
        <source>The erase has not ended after %1 s: the cartridge may not be a flash cartridge.</source>
        <translation>%1 秒后擦除仍未结束：该卡带可能不是闪存卡带。</translation>
    </message>
    <message>
        <source>Still erasing, %1 s so far.</source>
        <translation>仍在擦除，已等待 %1 秒。</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>PRG 擦除完成。</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>开始擦除 CHR...</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>CHR 擦除完成。</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>开始烧录 PRG...</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>PRG 烧录完成。</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>开始烧录 CHR...</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>CHR 烧录完成。</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>开始读取 SRAM...</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>SRAM 读取完成。</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>开始写入 SRAM...</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>SRAM 写入完成。</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>脚本运行出错
</translation>
    </message>
    <message>
        <source>Read PRG again...</source>
        <translation>再次读取 PRG...</translation>
    </message>
    <message>
        <source>Read CHR again...</source>
        <translation>再次读取 CHR...</translation>
    </message>
    <message>
        <source>Verify PRG...</source>
        <translation>校验 PRG...</translation>
    </message>
    <message>
        <source>Verify CHR...</source>
        <translation>校验 CHR...</translation>
    </message>
    <message>
        <source>Verify SRAM...</source>
        <translation>校验 SRAM...</translation>
    </message>
    <message>
        <source>%1 could not be verified: the script has no %2.</source>
        <translation>无法校验 %1：脚本中没有 %2。</translation>
    </message>
    <message>
        <source>Read SRAM again...</source>
        <translation>再次读取 SRAM...</translation>
    </message>
    <message>
        <source>The mapper script has no %1, which this job needs.</source>
        <translation>映射器脚本缺少此任务所需的 %1。</translation>
    </message>
    <message>
        <source>The reader stopped answering during the erase: the cartridge may be left erased.</source>
        <translation>擦除过程中读卡器停止响应：卡带可能已被擦除。</translation>
    </message>
    <message>
        <source>Correct the mapper script, or choose the mapper of the cartridge&apos;s board.</source>
        <translation>请修正映射器脚本，或选择与卡带电路板相符的映射器。</translation>
    </message>
    <message>
        <source>The mapper script stopped: %1</source>
        <translation>映射器脚本已停止：%1</translation>
    </message>
    <message>
        <source>The mapper script has an error (%1); what follows is for its author.</source>
        <translation>映射器脚本有错误（%1）；以下信息供脚本作者参考。</translation>
    </message>
    <message>
        <source>The mapper script %1 cannot be compiled: %2 (line %3, column %4).</source>
        <translation>无法编译映射器脚本 %1：%2（第 %3 行，第 %4 列）。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>MMC 类型:</translation>
    </message>
    <message>
        <source>MIR TYPE:</source>
        <translation>镜像方式:</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRG 容量:</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHR 容量:</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAM 容量:</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>启用旧版 NES 转接器支持</translation>
    </message>
    <message>
        <source>(no script)</source>
        <translation>(无脚本)</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>Orvex Cartridge Driver/Vevive</source>
        <translation>Orvex 卡带驱动/设备</translation>
    </message>
    <message>
        <source>* Squirrel 3.1 stable Copyright (C) 2003-2016
  Alberto Demichelis

</source>
        <translation>* Squirrel 3.1 稳定版 Copyright (C) 2003-2016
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
        <translation>Copyright (C) 2014-2020 Orvex. 保留所有权利。</translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation>网站: </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>电子邮件: </translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>本程序与设备组成的套件可以:
- 备份自己拥有的卡带中的游戏，并在电脑上游玩；
- 在卡带与电脑之间传输游戏存档；
- 在主机上直接测试自己编写的游戏 
  （需要可擦写卡带）。
</translation>
    </message>
</context>
<context>
    <name>TabDialog</name>
    <message>
        <source>Kestra 3.0 build - </source>
        <translation>Kestra 3.0 构建 - </translation>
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
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>TitleFinder</name>
    <message>
        <source>Find title</source>
        <translation>按标题查找</translation>
    </message>
    <message>
        <source>Double-click a release to load its parameters.</source>
        <translation>双击游戏以载入其参数。</translation>
    </message>
    <message>
        <source>Title in any language</source>
        <translation>标题（任何语言均可）</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>This program does not update the reader&apos;s firmware.</source>
        <translation>本程序不会更新读卡器的固件。</translation>
    </message>
</context>
</TS>
