<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Cli</name>
    <message>
        <source>Identify the cartridge and show the parameters a dump would use.</source>
        <translation>Identify the cartridge and show the parameters a dump would use.</translation>
    </message>
    <message>
        <source>Dump the cartridge&apos;s PRG and CHR ROM to an iNES image.</source>
        <translation>Dump the cartridge&apos;s PRG and CHR ROM to an iNES image.</translation>
    </message>
    <message>
        <source>Read the cartridge&apos;s save RAM to a save file.</source>
        <translation>Read the cartridge&apos;s save RAM to a save file.</translation>
    </message>
    <message>
        <source>Flash an iNES image onto a rewritable cartridge; the mapper comes from the image.</source>
        <translation>Flash an iNES image onto a rewritable cartridge; the mapper comes from the image.</translation>
    </message>
    <message>
        <source>Write a save file into the cartridge&apos;s save RAM.</source>
        <translation>Write a save file into the cartridge&apos;s save RAM.</translation>
    </message>
    <message>
        <source>iNES mapper number 0-255; picks the mapper script</source>
        <translation>iNES mapper number 0-255; picks the mapper script</translation>
    </message>
    <message>
        <source>auto, h or horizontal, v or vertical, 4 or four-screen</source>
        <translation>auto, h or horizontal, v or vertical, 4 or four-screen</translation>
    </message>
    <message>
        <source>PRG ROM size: 16K, 32K, ... 2048K, or bytes</source>
        <translation>PRG ROM size: 16K, 32K, ... 2048K, or bytes</translation>
    </message>
    <message>
        <source>CHR ROM size: none, 8K, 16K, ... 1024K, or bytes</source>
        <translation>CHR ROM size: none, 8K, 16K, ... 1024K, or bytes</translation>
    </message>
    <message>
        <source>save RAM size: none, 8K, 16K, 32K, or bytes</source>
        <translation>save RAM size: none, 8K, 16K, 32K, or bytes</translation>
    </message>
    <message>
        <source>the cartridge sits in the old NES adapter</source>
        <translation>the cartridge sits in the old NES adapter</translation>
    </message>
    <message>
        <source>the reader mounted at PATH (on Windows its drive, E:), when several are</source>
        <translation>the reader mounted at PATH (on Windows its drive, E:), when several are</translation>
    </message>
    <message>
        <source>a path</source>
        <translation>a path</translation>
    </message>
    <message>
        <source>--reader: no volume is mounted at %1</source>
        <translation>--reader: no volume is mounted at %1</translation>
    </message>
    <message>
        <source>mapper scripts from DIR, not from the mapper directory beside the program</source>
        <translation>mapper scripts from DIR, not from the mapper directory beside the program</translation>
    </message>
    <message>
        <source>print no log lines and no progress</source>
        <translation>print no log lines and no progress</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>a mapper number 0-255</source>
        <translation>a mapper number 0-255</translation>
    </message>
    <message>
        <source>one of auto, h or horizontal, v or vertical, 4 or four-screen</source>
        <translation>one of auto, h or horizontal, v or vertical, 4 or four-screen</translation>
    </message>
    <message>
        <source>a PRG size (%1, or the size in bytes)</source>
        <translation>a PRG size (%1, or the size in bytes)</translation>
    </message>
    <message>
        <source>a CHR size (%1, or the size in bytes)</source>
        <translation>a CHR size (%1, or the size in bytes)</translation>
    </message>
    <message>
        <source>a RAM size (%1, or the size in bytes)</source>
        <translation>a RAM size (%1, or the size in bytes)</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>a directory</translation>
    </message>
    <message>
        <source>--%1: &apos;%2&apos; is not %3</source>
        <translation>--%1: &apos;%2&apos; is not %3</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (use %2)</source>
        <translation>unknown command &apos;%1&apos; (use %2)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 needs a value</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 takes no value</translation>
    </message>
    <message>
        <source>no command given (use %1)</source>
        <translation>no command given (use %1)</translation>
    </message>
    <message>
        <source>--%1 does not apply to %2</source>
        <translation>--%1 does not apply to %2</translation>
    </message>
    <message>
        <source>%1 takes no file, but was given &apos;%2&apos;</source>
        <translation>%1 takes no file, but was given &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 needs a file: %2</source>
        <translation>%1 needs a file: %2</translation>
    </message>
    <message>
        <source>%1 takes one file, but was given %2</source>
        <translation>%1 takes one file, but was given %2</translation>
    </message>
    <message>
        <source>Usage: kestra3-cli COMMAND [OPTIONS] [FILE]</source>
        <translation>Usage: kestra3-cli COMMAND [OPTIONS] [FILE]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Run &apos;kestra3-cli COMMAND --help&apos; for the options of a command.</source>
        <translation>Run &apos;kestra3-cli COMMAND --help&apos; for the options of a command.</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the job failed, 2 a usage error.</source>
        <translation>Exit status: 0 success, 1 the job failed, 2 a usage error.</translation>
    </message>
    <message>
        <source>Usage: kestra3-cli %1 [OPTIONS]</source>
        <translation>Usage: kestra3-cli %1 [OPTIONS]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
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
        <translation>%1 of %2 bytes</translation>
    </message>
    <message>
        <source>Parameters: </source>
        <translation>Parameters: </translation>
    </message>
    <message>
        <source>%1 is a directory</source>
        <translation>%1 is a directory</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>cannot write beside %1: %2</translation>
    </message>
    <message>
        <source>The file could not be put in place: %1</source>
        <translation>The file could not be put in place: %1</translation>
    </message>
    <message>
        <source>Cancelling the job at its erase wait; press Ctrl-C again to stop at once.</source>
        <translation>Cancelling the job at its erase wait; press Ctrl-C again to stop at once.</translation>
    </message>
    <message>
        <source>Interrupted: the job did not finish and no file was written.</source>
        <translation>Interrupted: the job did not finish and no file was written.</translation>
    </message>
    <message>
        <source>Interrupted: the job did not finish; the cartridge may be written only in part.</source>
        <translation>Interrupted: the job did not finish; the cartridge may be written only in part.</translation>
    </message>
    <message>
        <source>read the cartridge once, without the second read that checks the contact</source>
        <translation>read the cartridge once, without the second read that checks the contact</translation>
    </message>
    <message>
        <source>no catalogued title contains &apos;%1&apos;</source>
        <translation>no catalogued title contains &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--title: no catalogued title contains &apos;%1&apos; (kestra3-cli titles TEXT lists them)</source>
        <translation>--title: no catalogued title contains &apos;%1&apos; (kestra3-cli titles TEXT lists them)</translation>
    </message>
    <message>
        <source>the cartridge was not identified; give --title TEXT (the titles command finds it) or %1</source>
        <translation>the cartridge was not identified; give --title TEXT (the titles command finds it) or %1</translation>
    </message>
    <message>
        <source>Print the cartridges learned from verified dumps, as tools/catalog-gen --learned reads them.</source>
        <translation>Print the cartridges learned from verified dumps, as tools/catalog-gen --learned reads them.</translation>
    </message>
    <message>
        <source>take the parameters of the release with this title (see the titles command)</source>
        <translation>take the parameters of the release with this title (see the titles command)</translation>
    </message>
    <message>
        <source>a title</source>
        <translation>a title</translation>
    </message>
    <message>
        <source>Parameters not given come from --title, else from the catalogue when the cartridge
is identified. An unidentified cartridge needs --title or the options: --mapper,
--prg and --chr to dump, --mapper and --ram for the save RAM.</source>
        <translation>Parameters not given come from --title, else from the catalogue when the cartridge
is identified. An unidentified cartridge needs --title or the options: --mapper,
--prg and --chr to dump, --mapper and --ram for the save RAM.</translation>
    </message>
    <message>
        <source>print the program&apos;s version</source>
        <translation>print the program&apos;s version</translation>
    </message>
    <message>
        <source>Run &apos;kestra3-cli --version&apos; for the program&apos;s version.</source>
        <translation>Run &apos;kestra3-cli --version&apos; for the program&apos;s version.</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1: the file name is empty</source>
        <translation>%1: the file name is empty</translation>
    </message>
    <message>
        <source>List the catalogued releases of every region whose title contains TEXT, best match first.</source>
        <translation>List the catalogued releases of every region whose title contains TEXT, best match first.</translation>
    </message>
    <message>
        <source>titles needs a text to look for, as in: kestra3-cli titles &quot;mega man&quot;</source>
        <translation>titles needs a text to look for, as in: kestra3-cli titles &quot;mega man&quot;</translation>
    </message>
    <message>
        <source>--title: &apos;%1&apos; names %2 releases whose parameters differ; give one of these titles:</source>
        <translation>--title: &apos;%1&apos; names %2 releases whose parameters differ; give one of these titles:</translation>
    </message>
    <message>
        <source>also print the details behind a failure, such as a mapper script&apos;s call stack</source>
        <translation>also print the details behind a failure, such as a mapper script&apos;s call stack</translation>
    </message>
    <message>
        <source>the image&apos;s header: nes2 (the default) or ines, iNES 1.0 for old tools</source>
        <translation>the image&apos;s header: nes2 (the default) or ines, iNES 1.0 for old tools</translation>
    </message>
    <message>
        <source>nes2 or ines</source>
        <translation>nes2 or ines</translation>
    </message>
    <message>
        <source>No save has been kept yet; write-ram keeps the old save in %1</source>
        <translation>No save has been kept yet; write-ram keeps the old save in %1</translation>
    </message>
    <message>
        <source>List the saves that write-ram kept before it replaced them, oldest first.</source>
        <translation>List the saves that write-ram kept before it replaced them, oldest first.</translation>
    </message>
    <message>
        <source>--report names the image file %1; give the report a file of its own</source>
        <translation>--report names the image file %1; give the report a file of its own</translation>
    </message>
    <message>
        <source>also write the dump&apos;s record (release, board, header, checksums) as JSON</source>
        <translation>also write the dump&apos;s record (release, board, header, checksums) as JSON</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>a file name</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>The report could not be written: %1</translation>
    </message>
    <message>
        <source>The report could not be put in place: %1</source>
        <translation>The report could not be put in place: %1</translation>
    </message>
    <message>
        <source>the job gave no record</source>
        <translation>the job gave no record</translation>
    </message>
</context>
<context>
    <name>FamicomThread</name>
    <message>
        <source>Can not open ZA Dedava.</source>
        <translation>No cartridge reader found. Plug the reader in, make sure it is mounted, and try again.</translation>
    </message>
    <message>
        <source>Several readers are mounted; this job uses the one at %1</source>
        <translation>Several readers are mounted; this job uses the one at %1</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>The reader did not take the first command. Unplug it, plug it in again, and try again.</translation>
    </message>
    <message>
        <source>Unknow operate.</source>
        <translation>Unknown operation.</translation>
    </message>
    <message>
        <source>Load file failed.</source>
        <translation>The file could not be loaded: it is missing, unreadable or too short.</translation>
    </message>
    <message>
        <source>Image file is shorter than its header says, nothing was flashed. Bytes in file/needed: </source>
        <translation>The image file is shorter than its header says; nothing was flashed. Bytes in the file/needed: </translation>
    </message>
    <message>
        <source>Image file is larger than the largest image the panel allows, nothing was flashed. Bytes in file/largest: </source>
        <translation>The image file is larger than the largest image the panel allows; nothing was flashed. Bytes in the file/largest: </translation>
    </message>
    <message>
        <source>Image header names more than the panel allows (PRG %1 KB, CHR %2 KB), nothing was flashed.</source>
        <translation>The image header names more than the panel allows (PRG %1 KB, CHR %2 KB); nothing was flashed.</translation>
    </message>
    <message>
        <source>Cartridge read came up short, nothing was saved. Save RAM bytes read: </source>
        <translation>The cartridge gave fewer bytes than asked for; nothing was saved. Save RAM bytes read: </translation>
    </message>
    <message>
        <source>Cartridge read came up short, nothing was saved. PRG bytes read: </source>
        <translation>The cartridge gave fewer bytes than asked for; nothing was saved. PRG bytes read: </translation>
    </message>
    <message>
        <source>, CHR bytes read: </source>
        <translation>, CHR bytes read: </translation>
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
        <translation>The file could not be saved. Check that its folder exists and that you may write to it.</translation>
    </message>
    <message>
        <source>The reader did not give its key, nothing was erased or flashed.</source>
        <translation>The reader did not give its key, nothing was erased or flashed.</translation>
    </message>
    <message>
        <source>The two reads of %1 differ at offset 0x%2 (0x%3, then 0x%4; differing bytes: %5): the cartridge does not make good contact, or the mapper is not its board&apos;s. Re-plug it, check the mapper and dump again; nothing was saved.</source>
        <translation>The two reads of %1 differ at offset 0x%2 (0x%3, then 0x%4; differing bytes: %5): the cartridge does not make good contact, or the mapper is not its board&apos;s. Re-plug it, check the mapper and dump again; nothing was saved.</translation>
    </message>
    <message>
        <source>The two reads agree.</source>
        <translation>The two reads agree.</translation>
    </message>
    <message>
        <source>Verify failed: %1 came back short, %2 of %3 bytes read.</source>
        <translation>Verify failed: %1 came back short, %2 of %3 bytes read.</translation>
    </message>
    <message>
        <source>Verify failed: %1 differs from what was written at offset 0x%2: wrote 0x%3, read 0x%4 (differing bytes: %5).</source>
        <translation>Verify failed: %1 differs from what was written at offset 0x%2: wrote 0x%3, read 0x%4 (differing bytes: %5).</translation>
    </message>
    <message>
        <source>Verify finish.</source>
        <translation>Verification finished.</translation>
    </message>
    <message>
        <source>The dump matches a known good dump: %1.</source>
        <translation>The dump matches a known good dump: %1.</translation>
    </message>
    <message>
        <source>Warning: the PRG matches %1, whose board has no CHR ROM (CHR RAM): set CHR size NONE.</source>
        <translation>Warning: the PRG matches %1, whose board has no CHR ROM (CHR RAM): set CHR size NONE.</translation>
    </message>
    <message>
        <source>Warning: the PRG matches %1, but the CHR does not: that release has %2 KB of CHR, CRC 0x%3. Check the CHR size and clean the cartridge&apos;s contacts.</source>
        <translation>Warning: the PRG matches %1, but the CHR does not: that release has %2 KB of CHR, CRC 0x%3. Check the CHR size and clean the cartridge&apos;s contacts.</translation>
    </message>
    <message>
        <source>Warning: the CHR matches %1, but the PRG does not: that release has %2 KB of PRG, CRC 0x%3. Check the PRG size, the mapper and the cartridge&apos;s contacts.</source>
        <translation>Warning: the CHR matches %1, but the PRG does not: that release has %2 KB of PRG, CRC 0x%3. Check the PRG size, the mapper and the cartridge&apos;s contacts.</translation>
    </message>
    <message>
        <source>The image matches no catalogued release: an unlisted revision, a homebrew, or a wrong mapper or size.</source>
        <translation>The image matches no catalogued release: an unlisted revision, a homebrew, or a wrong mapper or size.</translation>
    </message>
    <message>
        <source>Those %1 KB are the PRG of %2.</source>
        <translation>Those %1 KB are the PRG of %2.</translation>
    </message>
    <message>
        <source>Those %1 KB are the CHR of %2.</source>
        <translation>Those %1 KB are the CHR of %2.</translation>
    </message>
    <message>
        <source>Learned: Info identifies this cartridge from now on, from this verified dump.</source>
        <translation>Learned: Info identifies this cartridge from now on, from this verified dump.</translation>
    </message>
    <message>
        <source>Nothing was learned: the file of learned cartridges cannot be written: %1</source>
        <translation>Nothing was learned: the file of learned cartridges cannot be written: %1</translation>
    </message>
    <message>
        <source>Mirroring found on the cartridge: %1</source>
        <translation>Mirroring found on the cartridge: %1</translation>
    </message>
    <message>
        <source>The two reads of SRAM differ in length (%1, then %2 bytes): the script or the cartridge is not stable. Nothing was saved.</source>
        <translation>The two reads of the save RAM differ in length (%1, then %2 bytes): the script or the cartridge is not stable. Nothing was saved.</translation>
    </message>
    <message>
        <source>The two reads of %1 differ at offset 0x%2 (0x%3, then 0x%4; differing bytes: %5): the cartridge does not make good contact, or the mapper is not its board&apos;s. Re-plug it, check the mapper and read the save again; nothing was saved.</source>
        <translation>The two reads of %1 differ at offset 0x%2 (0x%3, then 0x%4; differing bytes: %5): the cartridge does not make good contact, or the mapper is not its board&apos;s. Re-plug it, check the mapper and read the save again; nothing was saved.</translation>
    </message>
    <message>
        <source>Cancelled before the cartridge was written: it is as it was.</source>
        <translation>Cancelled before the cartridge was written: it is as it was.</translation>
    </message>
    <message>
        <source>Cancelled during the erase: the cartridge may be left blank or partly erased. Flash it again before use.</source>
        <translation>Cancelled during the erase: the cartridge may be left blank or partly erased. Flash it again before use.</translation>
    </message>
    <message>
        <source>Cancelled during the verification: the cartridge was flashed but not checked. Flash it again, or dump it and compare.</source>
        <translation>Cancelled during the verification: the cartridge was flashed but not checked. Flash it again, or dump it and compare.</translation>
    </message>
    <message>
        <source>Cancelled while flashing: the cartridge is only partly programmed. Flash it again before use.</source>
        <translation>Cancelled while flashing: the cartridge is only partly programmed. Flash it again before use.</translation>
    </message>
    <message>
        <source>Cancelled before the save was written: the cartridge&apos;s save is as it was.</source>
        <translation>Cancelled before the save was written: the cartridge&apos;s save is as it was.</translation>
    </message>
    <message>
        <source>Cancelled during the verification: the save was written but not checked. Read it back to compare.</source>
        <translation>Cancelled during the verification: the save was written but not checked. Read it back to compare.</translation>
    </message>
    <message>
        <source>Cancelled while writing the save: the cartridge&apos;s save may be only partly written. Write it again before playing.</source>
        <translation>Cancelled while writing the save: the cartridge&apos;s save may be only partly written. Write it again before playing.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was saved, and the file you chose was left as it was.</source>
        <translation>Cancelled: nothing was saved, and the file you chose was left as it was.</translation>
    </message>
    <message>
        <source>The reader stopped answering. Check its cable and that it is still mounted; the cartridge may be written only in part.</source>
        <translation>The reader stopped answering. Check its cable and that it is still mounted; the cartridge may be written only in part.</translation>
    </message>
    <message>
        <source>The reader stopped answering. Check its cable and that it is still mounted; nothing was saved.</source>
        <translation>The reader stopped answering. Check its cable and that it is still mounted; nothing was saved.</translation>
    </message>
    <message>
        <source>The save file holds %1 bytes; this cartridge keeps %2 bytes. Choose the save file of this game; nothing was written.</source>
        <translation>The save file holds %1 bytes; this cartridge keeps %2 bytes. Choose the save file of this game; nothing was written.</translation>
    </message>
    <message>
        <source>All %1 differing bytes lie at addresses with %2 A%3 set: clean the contacts, especially %2 A%3 (Famicom pin %4, NES pin %5).</source>
        <translation>All %1 differing bytes lie at addresses with %2 A%3 set: clean the contacts, especially %2 A%3 (Famicom pin %4, NES pin %5).</translation>
    </message>
    <message>
        <source>Bit %1 of the %2 data differs in %3% of the %4 differing bytes: clean the contacts, especially %2 D%1 (Famicom pin %5, NES pin %6).</source>
        <translation>Bit %1 of the %2 data differs in %3% of the %4 differing bytes: clean the contacts, especially %2 D%1 (Famicom pin %5, NES pin %6).</translation>
    </message>
    <message>
        <source>The mapper script cannot identify the flash chip, so the cartridge is erased without checking its chip.</source>
        <translation>The mapper script cannot identify the flash chip, so the cartridge is erased without checking its chip.</translation>
    </message>
    <message>
        <source>The mapper script stopped before the erase, nothing was erased.</source>
        <translation>The mapper script stopped before the erase, nothing was erased.</translation>
    </message>
    <message>
        <source>The mapper script did not identify the %1 flash chip, nothing was erased.</source>
        <translation>The mapper script did not identify the %1 flash chip, nothing was erased.</translation>
    </message>
    <message>
        <source>%1 flash chip with the codes %2 is not one this program knows, so its size is not checked.</source>
        <translation>%1 flash chip with the codes %2 is not one this program knows, so its size is not checked.</translation>
    </message>
    <message>
        <source>%1 flash chip: %2 (%3), %4 KB.</source>
        <translation>%1 flash chip: %2 (%3), %4 KB.</translation>
    </message>
    <message>
        <source>The image&apos;s %1 is %2 KB, larger than the %3 KB of the cartridge&apos;s %4, nothing was erased. Use a cartridge with a larger chip.</source>
        <translation>The image&apos;s %1 is %2 KB, larger than the %3 KB of the cartridge&apos;s %4, nothing was erased. Use a cartridge with a larger chip.</translation>
    </message>
    <message>
        <source>catalogue</source>
        <translation>catalogue</translation>
    </message>
    <message>
        <source>cartridge</source>
        <translation>cartridge</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>panel</translation>
    </message>
    <message>
        <source>unknown region</source>
        <translation>unknown region</translation>
    </message>
    <message>
        <source>No save RAM answered at $6000-$7FFF: this cartridge keeps no save there, or the slot is empty. Check the RAM size and the mapper; nothing was saved.</source>
        <translation>No save RAM answered at $6000-$7FFF: this cartridge keeps no save there, or the slot is empty. Check the RAM size and the mapper; nothing was saved.</translation>
    </message>
    <message>
        <source>No save RAM answered at $6000-$7FFF: this cartridge keeps no save there, or the slot is empty. Check the RAM size and the mapper; nothing was written.</source>
        <translation>No save RAM answered at $6000-$7FFF: this cartridge keeps no save there, or the slot is empty. Check the RAM size and the mapper; nothing was written.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save could not be read the same twice, so no backup was made and nothing was written. Re-plug the cartridge and try again.</source>
        <translation>The cartridge&apos;s save could not be read the same twice, so no backup was made and nothing was written. Re-plug the cartridge and try again.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save could not be kept in %1, so nothing was written. Free some space there or make it writable, and try again.</source>
        <translation>The cartridge&apos;s save could not be kept in %1, so nothing was written. Free some space there or make it writable, and try again.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s old save was kept in %1</source>
        <translation>The cartridge&apos;s old save was kept in %1</translation>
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
        <translation>ROM SHA-1 (PRG and CHR, without the header): </translation>
    </message>
    <message>
        <source>The PRG and CHR match a catalogued known-good dump, so the cartridge was read once.</source>
        <translation>The PRG and CHR match a catalogued known-good dump, so the cartridge was read once.</translation>
    </message>
    <message>
        <source>assumed</source>
        <translation>assumed</translation>
    </message>
    <message>
        <source>none told</source>
        <translation>none told</translation>
    </message>
    <message>
        <source>CHR ROM</source>
        <translation>CHR ROM</translation>
    </message>
    <message>
        <source>board %1, </source>
        <translation>board %1, </translation>
    </message>
    <message>
        <source>NES 2.0 header: %1mapper %2, submapper %3 (%4), PRG %5K, CHR %6K, CHR RAM %7K (%8); mirroring %9 (%10), battery save %11 bytes (%12), work RAM %13 bytes (%14), timing %15 (%16)</source>
        <translation>NES 2.0 header: %1mapper %2, submapper %3 (%4), PRG %5K, CHR %6K, CHR RAM %7K (%8); mirroring %9 (%10), battery save %11 bytes (%12), work RAM %13 bytes (%14), timing %15 (%16)</translation>
    </message>
    <message>
        <source>The dump differs from the release chosen, %1, whose PRG CRC is 0x%2 and CHR CRC 0x%3. The image was saved as the cartridge reads; check the title, the sizes and the cartridge&apos;s contacts. Nothing was learned from it.</source>
        <translation>The dump differs from the release chosen, %1, whose PRG CRC is 0x%2 and CHR CRC 0x%3. The image was saved as the cartridge reads; check the title, the sizes and the cartridge&apos;s contacts. Nothing was learned from it.</translation>
    </message>
    <message>
        <source>The image&apos;s header gives its PRG or CHR size in the NES 2.0 exponent form, which no cartridge this program flashes has; nothing was flashed. Use an image whose header gives the sizes in banks.</source>
        <translation>The image&apos;s header gives its PRG or CHR size in the NES 2.0 exponent form, which no cartridge this program flashes has; nothing was flashed. Use an image whose header gives the sizes in banks.</translation>
    </message>
    <message>
        <source>The PRG area was read larger than the cartridge: its %1 KB repeat %2 KB, CRC 0x%3. Choose PRG %2K and dump again. Nothing was saved.</source>
        <translation>The PRG area was read larger than the cartridge: its %1 KB repeat %2 KB, CRC 0x%3. Choose PRG %2K and dump again. Nothing was saved.</translation>
    </message>
    <message>
        <source>The CHR area was read larger than the cartridge: its %1 KB repeat %2 KB, CRC 0x%3. Choose CHR %2K and dump again. Nothing was saved.</source>
        <translation>The CHR area was read larger than the cartridge: its %1 KB repeat %2 KB, CRC 0x%3. Choose CHR %2K and dump again. Nothing was saved.</translation>
    </message>
    <message>
        <source>The %1 chip does not answer as a flash chip: this cartridge is not rewritable (a mask ROM), no cartridge is in the slot, or its flash takes commands only at $5555 and $2AAA (SST39SF parts), which this board&apos;s mapper script does not send. Nothing was erased.</source>
        <translation>The %1 chip does not answer as a flash chip: this cartridge is not rewritable (a mask ROM), no cartridge is in the slot, or its flash takes commands only at $5555 and $2AAA (SST39SF parts), which this board&apos;s mapper script does not send. Nothing was erased.</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>Update Firmware</translation>
    </message>
    <message>
        <source>Press &quot;Update Firmware&quot; to update firmware.</source>
        <translation>There is no firmware update to make: this program leaves the reader&apos;s firmware as it is.</translation>
    </message>
    <message>
        <source>Starting update firmware , pelase wait...</source>
        <translation>Update Firmware: nothing to do.</translation>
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
        <translation>The reader has not answered for %1 s since Cancel: the job was abandoned and no file was written. Unplug the reader and plug it in again.</translation>
    </message>
</context>
<context>
    <name>LearnedCartridges</name>
    <message>
        <source>the file is larger than any list of learned cartridges</source>
        <translation>the file is larger than any list of learned cartridges</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>cannot make the folder %1</translation>
    </message>
    <message>
        <source>The file of learned cartridges cannot be used and was left as it is: %1 (%2)</source>
        <translation>The file of learned cartridges cannot be used and was left as it is: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Can not open ZA Dedava.</source>
        <translation>No cartridge reader found. Plug the reader in, make sure it is mounted, and try again.</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>The reader did not take the first command. Unplug it, plug it in again, and try again.</translation>
    </message>
    <message>
        <source>The reader is mounted read-only: mount it again with write access.</source>
        <translation>The reader is mounted read-only: mount it again with write access.</translation>
    </message>
    <message>
        <source>You have no permission to use the reader&apos;s files: mount it as your own user, or give your user write permission on CMD.CMD.</source>
        <translation>You have no permission to use the reader&apos;s files: mount it as your own user, or give your user write permission on CMD.CMD.</translation>
    </message>
    <message>
        <source>The reader is busy: close the other program that uses it, then try again.</source>
        <translation>The reader is busy: close the other program that uses it, then try again.</translation>
    </message>
    <message>
        <source>The mapper script %1 does not list the %2 size %3; it lists: %4. Choose one of these sizes and try again.</source>
        <translation>The mapper script %1 does not list the %2 size %3; it lists: %4. Choose one of these sizes and try again.</translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>The cartridge could not be read. Make sure it is inserted firmly, then try again.</translation>
    </message>
    <message>
        <source>The cassette is unstable, try to re-plug.</source>
        <translation>The cartridge reads differently each time. Take it out, insert it firmly again, and try again.</translation>
    </message>
    <message>
        <source>Find black Cartridge.</source>
        <translation>The cartridge reads as blank.</translation>
    </message>
    <message>
        <source>Also maybe it&apos;s broken or not insert a cartrigde.</source>
        <translation>Maybe no cartridge is inserted, or its contacts are dirty, or it is broken. Check it and try again.</translation>
    </message>
    <message>
        <source>Cartridge information is not in built-in database.</source>
        <translation>This cartridge is not in the built-in database.</translation>
    </message>
    <message>
        <source>Try manual-setting and dump.</source>
        <translation>Find the cartridge under Find title (on the command line: --title TEXT), or set the mapper and the sizes by hand.</translation>
    </message>
    <message>
        <source>Debug information: </source>
        <translation>Debug information: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--Cartridge information--</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Title: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Japanese title: </translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>Publisher: </translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>Year: </translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRG Size: </translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHR Size: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A job is running: press Cancel first, then close the window.</source>
        <translation>A job is running: press Cancel first, then close the window.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>Dump</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>Read RAM</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>FLASH</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>Write RAM</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>Show what the cartridge is.</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>Save the cartridge&apos;s ROM to an image file.</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>Save the cartridge&apos;s save RAM to a file.</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>Write an image onto a rewritable cartridge.</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>Write a save file into the cartridge&apos;s save RAM.</translation>
    </message>
    <message>
        <source>Orvex Driver Series for FC/NES 3.0 started.</source>
        <translation>Orvex Driver Series for FC/NES 3.0 started.</translation>
    </message>
    <message>
        <source>Not exists script file :</source>
        <translation>There is no mapper script for this mapper:</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>Save the ROM as</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES ROM image (*.nes)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>Dumping the cartridge to the file:</translation>
    </message>
    <message>
        <source>Please set ram size.</source>
        <translation>Choose a RAM size first.</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>Save the save RAM as</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES save file (*.sav)</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>Reading the save RAM to the file:</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>Open a save file</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES save files (*.sav)</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>Writing the save RAM from the file:</translation>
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
        <translation>Open a ROM image</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROM images (*.nes)</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>The file is too short to be an iNES image; nothing was flashed.</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>The file is not an iNES image (it does not start with &quot;NES&quot; and 0x1A); nothing was flashed.</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>Flashing the cartridge from the file:</translation>
    </message>
    <message>
        <source>Info found the cartridge unstable: re-plug it and press Info again before dumping.</source>
        <translation>Info found the cartridge unstable: re-plug it and press Info again before dumping.</translation>
    </message>
    <message>
        <source>Identified from a verified dump made on this machine.</source>
        <translation>Identified from a verified dump made on this machine.</translation>
    </message>
    <message>
        <source>Info found the cartridge unstable: re-plug it and press Info again before reading or writing its save.</source>
        <translation>Info found the cartridge unstable: re-plug it and press Info again before reading or writing its save.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names %2 releases that take the same parameters; %3 is taken.</source>
        <translation>&apos;%1&apos; names %2 releases that take the same parameters; %3 is taken.</translation>
    </message>
    <message>
        <source>The job is stopping; the window can close once it has ended.</source>
        <translation>The job is stopping; the window can close once it has ended.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>Write this save into the cartridge? Its old save will be read first and kept in %1.</source>
        <translation>Write this save into the cartridge? Its old save will be read first and kept in %1.</translation>
    </message>
    <message>
        <source>Nothing was written: the cartridge&apos;s save is as it was.</source>
        <translation>Nothing was written: the cartridge&apos;s save is as it was.</translation>
    </message>
    <message>
        <source>&gt;The dump was saved, but it differs from the release chosen.</source>
        <translation>&gt;The dump was saved, but it differs from the release chosen.</translation>
    </message>
    <message>
        <source>The image&apos;s NES 2.0 header names a mapper above 255, which no mapper script covers; nothing was flashed.</source>
        <translation>The image&apos;s NES 2.0 header names a mapper above 255, which no mapper script covers; nothing was flashed.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start dump PRG...</source>
        <translation>Reading PRG...</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>PRG read.</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>Reading CHR...</translation>
    </message>
    <message>
        <source>Dump CHR finish.</source>
        <translation>CHR read.</translation>
    </message>
    <message>
        <source>Start erase PRG...</source>
        <translation>Erasing PRG...</translation>
    </message>
    <message>
        <source>The erase has not ended after %1 s: the cartridge may not be a flash cartridge.</source>
        <translation>The erase has not ended after %1 s: the cartridge may not be a flash cartridge.</translation>
    </message>
    <message>
        <source>Still erasing, %1 s so far.</source>
        <translation>Still erasing, %1 s so far.</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>PRG erased.</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>Erasing CHR...</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>CHR erased.</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>Writing PRG...</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>PRG written.</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>Writing CHR...</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>CHR written.</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>Reading the save RAM...</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>Save RAM read.</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>Writing the save RAM...</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>Save RAM written.</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>The mapper script stopped with an error:
</translation>
    </message>
    <message>
        <source>Read PRG again...</source>
        <translation>Reading PRG a second time...</translation>
    </message>
    <message>
        <source>Read CHR again...</source>
        <translation>Reading CHR a second time...</translation>
    </message>
    <message>
        <source>Verify PRG...</source>
        <translation>Checking the written PRG...</translation>
    </message>
    <message>
        <source>Verify CHR...</source>
        <translation>Checking the written CHR...</translation>
    </message>
    <message>
        <source>Verify SRAM...</source>
        <translation>Checking the written save RAM...</translation>
    </message>
    <message>
        <source>%1 could not be verified: the script has no %2.</source>
        <translation>%1 could not be verified: the script has no %2.</translation>
    </message>
    <message>
        <source>Read SRAM again...</source>
        <translation>Reading the save RAM a second time...</translation>
    </message>
    <message>
        <source>The mapper script has no %1, which this job needs.</source>
        <translation>The mapper script has no %1, which this job needs.</translation>
    </message>
    <message>
        <source>The reader stopped answering during the erase: the cartridge may be left erased.</source>
        <translation>The reader stopped answering during the erase: the cartridge may be left erased.</translation>
    </message>
    <message>
        <source>Correct the mapper script, or choose the mapper of the cartridge&apos;s board.</source>
        <translation>Correct the mapper script, or choose the mapper of the cartridge&apos;s board.</translation>
    </message>
    <message>
        <source>The mapper script stopped: %1</source>
        <translation>The mapper script stopped: %1</translation>
    </message>
    <message>
        <source>The mapper script has an error (%1); what follows is for its author.</source>
        <translation>The mapper script has an error (%1); what follows is for its author.</translation>
    </message>
    <message>
        <source>The mapper script %1 cannot be compiled: %2 (line %3, column %4).</source>
        <translation>The mapper script %1 cannot be compiled: %2 (line %3, column %4).</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>MMC TYPE:</translation>
    </message>
    <message>
        <source>MIR TYPE:</source>
        <translation>MIR TYPE:</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRG SIZE:</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHR SIZE:</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAM SIZE:</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>Enable old NES adapter support</translation>
    </message>
    <message>
        <source>(no script)</source>
        <translation>(no script)</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>Orvex Cartridge Driver/Vevive</source>
        <translation>Orvex Cartridge Driver/Device</translation>
    </message>
    <message>
        <source>* Squirrel 3.1 stable Copyright (C) 2003-2016
  Alberto Demichelis

</source>
        <translation>* Squirrel 3.1 stable Copyright (C) 2003-2016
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
        <translation>Copyright (C) 2014-2020 Orvex. All rights reserved.</translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation>Web site: </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>Email: </translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>With this program and its reader you can:
- back up the games of cartridges you own and play them on a PC,
- move game saves between a cartridge and a PC,
- test games you wrote yourself on the console 
  (a rewritable cartridge is needed).
</translation>
    </message>
</context>
<context>
    <name>TabDialog</name>
    <message>
        <source>Kestra 3.0 build - </source>
        <translation>Kestra 3.0 build - </translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>TitleFinder</name>
    <message>
        <source>Find title</source>
        <translation>Find title</translation>
    </message>
    <message>
        <source>Double-click a release to load its parameters.</source>
        <translation>Double-click a release to load its parameters.</translation>
    </message>
    <message>
        <source>Title in any language</source>
        <translation>Title in any language</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>This program does not update the reader&apos;s firmware.</source>
        <translation>This program does not update the reader&apos;s firmware.</translation>
    </message>
</context>
</TS>
